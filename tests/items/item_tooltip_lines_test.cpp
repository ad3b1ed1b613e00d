// The lines of the game's own items' tooltips, in both languages: what a
// potion heals, what a tome teaches, which door a key opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/item_lookup.h"
#include "items/item_tooltip.h"
#include "support/real_items_test_base.h"

namespace {

// Looks up items of the real item table by English name, builds their tooltips with
// ItemTooltipLines in English or Portuguese and compares the shown text line by line. Shown
// flattens an ItemTooltipText into the kind of list the cases spell out, dropping its empty
// fields, so a line that should not be there fails the comparison just as a missing one does. The
// language is shared state in options and has to be set before the tooltip is built.
std::vector<std::string> Shown(const ItemTooltipText& text) {
  std::vector<std::string> lines;
  // The expected lines must follow this order: name, level, attack, defence, use.
  for (const std::string* line : {&text.name, &text.level, &text.attack, &text.defence, &text.use})
    if (!line->empty()) lines.push_back(*line);
  return lines;
}

using ItemTooltipLinesTest = RealItemsTest;

TEST_F(ItemTooltipLinesTest, UsedItemsSayWhatTheyDo) {
  struct Case {
    const char* item;  // English name
    const char* language;
    // Compared exactly, including the trailing space that ends the lines other than the timed
    // bonuses.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"Small Healing Potion", "ENG", {"Small Healing Potion ", "Restores 15 energy "}},
      {"Large Healing Potion", "POR", {"Poção de Cura Grande ", "Restaura 50 de energia "}},
      {"Potion of Vigour", "ENG", {"Potion of Vigour ", "Level: 4 ", "Restores all energy "}},
      {"Potion of Vigour", "POR", {"Poção do Vigor ", "Nível: 4 ", "Restaura toda a energia "}},
      {"Murky Flask", "ENG", {"Murky Flask ", "Poisons whoever drinks it "}},
      {"Murky Flask", "POR", {"Frasco Turvo ", "Envenena quem o beber "}},
      {"Antidote", "POR", {"Antídoto ", "Cura o envenenamento "}},
      {"Scented Oil", "ENG", {"Scented Oil ", "A trade good: merchants buy it "}},
      {"Tome of Warding", "ENG", {"Tome of Warding ", "Level: 2 ", "Reading it teaches +2 defense "}},
      {"Tome of Might", "POR", {"Tomo da Força ", "Nível: 2 ", "Ler ensina +1 de ataque "}},
      {"Tome of Wisdom", "ENG", {"Tome of Wisdom ", "Level: 2 ", "Reading it teaches a whole level "}},
      {"Green Gem", "ENG", {"Green Gem ", "Quest item "}},
      {"Yellow Diamond", "POR", {"Diamante Amarelo ", "Item de missão "}},
      {"Vashek's Ring", "POR", {"Anel de Vashek ", "Ataque: 24 ", "Defesa: 8 ", "Item de missão "}},
      {"Iron Key", "ENG", {"Iron Key ", "Opens locked chests "}},
      {"Castle Key", "ENG", {"Castle Key ", "Opens the castle gate "}},
      {"Gem Key", "POR", {"Chave de Gema ", "Abre a porta de Gema do andar 2 "}},
      {"Zediv Key", "ENG", {"Zediv Key ", "Opens the Zediv door of floor 8 "}},
      // What the bonus lines already say gets no line of its own.
      {"Elixir of Fury", "ENG", {"Elixir of Fury ", "Attack: 2  (lasts 3 minutes)"}},
      {"Iron Sword", "POR", {"Espada de Ferro ", "Nível: 2 ", "Ataque: 4 "}},
  };
  for (const Case& c : cases) {
    options.language = c.language;
    const tItem* item = nullptr;
    // The English name is the key even for the Portuguese cases. Without a match item stays null,
    // and the assertion below ends the test before the dereference. The raw pointer is good only
    // while world.itemDefs holds the item.
    for (const auto& candidate : world.itemDefs.items)
      if (candidate->nameEng == c.item) item = candidate.get();
    ASSERT_NE(item, nullptr) << c.item;
    EXPECT_EQ(Shown(ItemTooltipLines(*item)), c.lines) << c.item << " in " << c.language;
  }
}

}  // namespace
