/*
 * Keeps the quest list: AddQuest enters quests, CheckQuests marks them done and QuestPanel draws
 * one page of them. A quest gets its page number once, on entry, and the panel shows those whose
 * number equals panels.questPage. doneNoticed goes from 0 to 1 when CheckQuests finds a quest
 * done, and to 2 when the panel has drawn it. Nothing here sets done back to 0, so a quest stays
 * done even if its items leave the bag.
 */
#include "story/quests.h"

#include <memory>

#include "assets/asset_bank.h"
#include "frontend/page_arrow.h"
#include "items/bag.h"
#include "items/item_ids.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "state/game_state.h"
#include "state/utility.h"
#include "story/messages.h"

void AddQuest(const std::string& english, const std::string& portuguese, int need1, int need2, int need3, int need4,
              int need5) {
  std::string eng = english, por = portuguese;
  // The floor joins the text before the search for duplicates, so the same request on another
  // floor counts as a separate quest.
  if (need1 != vashekNecklaceId) {
    eng += " (Floor " + std::to_string(flow.miniMapFloor) + ")";
    por += " (Andar " + std::to_string(flow.miniMapFloor) + ")";
  }
  bool known = false;
  int page = 1, onPage = 0;
  world.questList.Walk([&](const std::shared_ptr<Tquest>& quest) {
    if (known) return;
    // The English text is the identity of a quest; the Portuguese text and the needs are not
    // compared.
    if (quest->textEng == eng) known = true;
    // Finds the page for the new quest by counting those before it. With 14 in the list the page
    // becomes 2, so the fifteenth opens page 2; with 30 it is page 3, which already holds two.
    if (++onPage == questsPerPage) {
      page++;
      onPage = 0;
    }
  });
  if (known) return;
  auto quest = std::make_shared<Tquest>();
  quest->page = page;
  quest->textEng = eng;
  quest->textPor = por;
  quest->need1 = need1;
  quest->need2 = need2;
  quest->need3 = need3;
  quest->need4 = need4;
  quest->need5 = need5;
  // Zero means no need. CheckQuests compares this count with the matching slots, except for deeds,
  // which go by need1 alone.
  for (int need : {need1, need2, need3, need4, need5})
    if (need != 0) quest->needCount++;
  world.questList.Add(quest);
  AddMessage(nullptr, Tr("New Quest", "Nova Busca"), "quest");
}

namespace {
bool DeedDone(int code) {
  switch (code) {
    case deedMechanismOf47: return flags.mechanismFlag47 == 1;
    case deedMechanismOf89: return flags.mechanismFlag89 == 1;
    case deedMechanismOf111: return flags.mechanismFlag111 == 1;
    case deedTwoYellowDiamonds: return BagCount(yellowDiamondId) >= 2;
    case deedSevenGreenDiamonds: return BagCount(greenDiamondId) >= 7;
    default: return false;
  }
}

bool IsMechanismDeed(int code) {
  return code == deedMechanismOf47 || code == deedMechanismOf89 || code == deedMechanismOf111;
}

bool IsDeed(int code) {
  return IsMechanismDeed(code) || code == deedTwoYellowDiamonds || code == deedSevenGreenDiamonds;
}

// Slots holding a needed item, each counted once per need it matches. The
// worn slots count too: Vashek's necklace and ring are worn as soon as they
// are picked up.
int MatchingSlots(const Tquest& quest) {
  const Tunit* hero = progress.player.get();
  // Without a hero nothing matches, so a quest that needs an item stays open.
  if (!hero) return 0;
  int sum = 0;
  for (int slot = 0; slot < slotCount; slot++) {
    const auto& entry = hero->inventory[static_cast<size_t>(slot)];
    if (!entry || !entry->item) continue;
    for (int need : {quest.need1, quest.need2, quest.need3, quest.need4, quest.need5})
      if (need != 0 && entry->item->id == need) sum++;
  }
  return sum;
}
}  // namespace

void CheckQuests() {
  world.questList.Walk([](const std::shared_ptr<Tquest>& quest) {
    if (IsDeed(quest->need1)) {
      if (DeedDone(quest->need1)) {
        quest->done = 1;
        // Only the mechanism deeds raise doneNoticed here; the two diamond deeds set done and
        // leave it at 0.
        if (IsMechanismDeed(quest->need1) && quest->doneNoticed == 0) quest->doneNoticed = 1;
      }
    } else if (MatchingSlots(*quest) == quest->needCount) {
      quest->done = 1;
      if (quest->doneNoticed == 0) quest->doneNoticed = 1;
    }
    // Climbs from -2 by one per call and stops at 1, so the yellow of a new quest ends after two
    // calls.
    if (quest->seenCount < 1) quest->seenCount++;
  });
}

// May be called again for the same chest: the note floats up each time, while AddQuest drops the
// repeated quest on the same floor.
void AskForTheIronKey(const Tunit& chest) {
  AddMessage(&chest, Tr("locked", "trancado"), "trancado");
  AddQuest("Get an iron key to open locked chests.", "Encontre uma chave de ferro para abrir os baús.", ironKeyId);
}

void QuestPanel() {
  pointer.cursorFrame = cursorPlain;
  SetBlend(Blend::Alpha);
  SetColor(255, 255, 255);
  const Image* panel = images[imgBackgroundObjetivos];
  const int w = ImageWidth(panel), h = ImageHeight(panel);
  const int left = display.originX + 416 - w / 2, top = display.originY + 317 - h / 2;
  DrawImage(panel, static_cast<float>(left), static_cast<float>(top));
  SetFont(font26);
  const std::string title = Tr("Quests", "Buscas");
  const int tx = left + w / 2 - TextWidth(title) / 2;
  SetColor(0, 0, 0);
  DrawText(title, static_cast<float>(tx - 1), static_cast<float>(top + 18));
  SetColor(255, 255, 255);
  DrawText(title, static_cast<float>(tx), static_cast<float>(top + 19));

  int onPage = 0;
  const size_t total = world.questList.Count();
  for (const auto& quest : world.questList.items) {
    if (quest && quest->page == panels.questPage) onPage++;
  }
  // The next arrow needs a full current page, and PageArrow is not called otherwise. The page
  // changes before the list is drawn, so the new page shows in the same frame.
  if (onPage == questsPerPage && total > questsPerPage &&
      PageArrow(left + w - 30, top + h - 30, left + w - 54, top + h - 54, 0.7f, panels.nextArrowAlpha,
                panels.nextArrowHeld, 0))
    panels.questPage++;
  if (panels.questPage > 1 && PageArrow(left + 30, top + h - 30, left + 6, top + h - 54, 0.7f, panels.prevArrowAlpha,
                                        panels.prevArrowHeld, 180))
    panels.questPage--;

  SetAlpha(1.0f);
  SetFont(font20);
  int line = 0;
  world.questList.Walk([&](const std::shared_ptr<Tquest>& quest) {
    if (quest->page != panels.questPage) return;
    const std::string& text = Tr(quest->textEng, quest->textPor);
    // line grows only for quests on this page, so rows stay without gaps: the first is 50 below
    // the panel's top and the fourteenth 362.
    const float x = static_cast<float>(left + 20), y = static_cast<float>(top + 50 + 24 * line++);
    if (quest->done) {
      SetColor(0, 0, 0);
      DrawText(text, x - 1, y - 1);
      SetColor(0, 255, 0);
      if (quest->doneNoticed == 1) quest->doneNoticed = 2;
    } else if (quest->seenCount < 0) {
      SetColor(210, 210, 0);
    } else {
      SetColor(255, 255, 255);
    }
    DrawText(text, x, y);
  });
  SetColor(255, 255, 255);
}
