#include "story/messages.h"

// The floating messages arrive with the quest panel.
void AddMessage(const Tunit*, const std::string&, const std::string&, const Tdoor*) {}
