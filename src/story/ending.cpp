#include "story/ending.h"

// The ending screen arrives with the in-game menu's story screens.
void Ending() {}
