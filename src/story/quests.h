// The hero's quests: objectives with the items (or the deed) they ask for,
// listed page by page in the quest panel.
#pragma once

#include <string>

struct Tquest {
  int page = 1;  // 14 quests a page
  std::string textEng, textPor;
  int done = 0;
  int seenCount = -2;  // shown yellow (new) while below 0
  int need1 = 0, need2 = 0, need3 = 0, need4 = 0, need5 = 0;
  int needCount = 0;
  int doneNoticed = 0;
};

constexpr int questsPerPage = 14;

// Needs are item ids; need1 may instead be a deed's code (-47, -89, -104,
// -98, -112). The floor is added to the text, except for Vashek's quest.
void AddQuest(const std::string& english, const std::string& portuguese, int need1, int need2 = 0, int need3 = 0,
              int need4 = 0, int need5 = 0);
void CheckQuests();
void QuestPanel();
