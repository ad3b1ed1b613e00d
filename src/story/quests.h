// The hero's quests.
#pragma once

#include <string>

// A quest asks for up to three items by id (0: none).
void AddQuest(const std::string& english, const std::string& portuguese, int item1, int item2, int item3);
