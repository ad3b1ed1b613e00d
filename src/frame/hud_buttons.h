// The two small buttons beside the quick bar: the inventory and the quests.
#pragma once

struct HudButtonState {
  int invButtonHover = 0, questButtonHover = 0;
  int invButtonHeld = 0, questButtonHeld = 0;
};

extern HudButtonState hud;

void HudButtons();
// Their names beside the pointer while it is over them.
void HudButtonLabels();
