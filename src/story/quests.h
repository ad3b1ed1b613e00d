// The hero's quests: objectives with the items (or the deed) they ask for,
// listed page by page in the quest panel.
#pragma once

#include <string>

struct Tunit;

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

// Deeds a quest asks for instead of items, as its need1 (saves keep these
// numbers). The first three are done when the room's mechanism is worked.
enum DeedCode {
  deedMechanismOf47 = -47,
  deedMechanismOf89 = -89,
  deedMechanismOf111 = -104,
  deedTwoYellowDiamonds = -98,
  deedSevenGreenDiamonds = -112,
};

// Needs are item ids; need1 may instead be a DeedCode. The floor is added to
// the text, except for Vashek's quest.
void AddQuest(const std::string& english, const std::string& portuguese, int need1, int need2 = 0, int need3 = 0,
              int need4 = 0, int need5 = 0);
void CheckQuests();
// The "locked" note over a chest that needs the iron key, and the quest for
// that key.
void AskForTheIronKey(const Tunit& chest);
void QuestPanel();
