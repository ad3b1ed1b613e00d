#include "story/quests.h"

// The quest list arrives with the quest panel.
void AddQuest(const std::string&, const std::string&, int, int, int) {}
