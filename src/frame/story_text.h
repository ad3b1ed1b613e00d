// The tale told before a new game, page by page, in both languages.
#pragma once

#include <vector>

// The two languages keep separate lists because their line counts may differ: the first page has
// three lines in English and four in Portuguese. DrawPage prints each entry as one line without
// wrapping, starting at 405 and stepping 25 pixels, so a fourth line lands at 480. Longer text has
// to be split by hand and must stay above the start button at 550.
struct StoryPage {
  std::vector<const char*> english, portuguese;
};

// Page n is entry n - 1, and the same index picks the frame of the story picture, so text and
// pictures must keep the same order. The size 5 is also written in StoryScreen's test for the next
// arrow; a further page needs both changed and a picture frame of its own. An entry left out would
// be a page without text.
inline const StoryPage storyPages[5] = {
    {{"You are a lonely swordsman that is travelling from town to town.",
      "Tonight you made camp near the town of Brenmoor, and the travellers",
      "on the road whisper of a vampire who rules the land around it."},
     {"Você é um espadachim solitário que está viajando de cidade em cidade.",
      "Esta noite você acampou perto da cidade de Brenmoor, e os",
      "viajantes da estrada sussurram sobre um vampiro que domina as",
      "terras ao redor."}},
    {{"Walking down the main street of the town, you walk into a tavern.",
      "At this time of night it is empty: no music, no laughter, only the",
      "innkeeper wiping the same cup over and over behind the counter."},
     {"Caminhando pela rua principal da cidade, você entra em uma taverna e",
      "a encontra vazia àquela hora da noite: sem música, sem risadas, só o",
      "estalajadeiro limpando o mesmo copo sem parar atrás do balcão."}},
    {{"You start to talk with the innkeeper and get to know that the problem",
      "has a name: Vashek, the vampire, who terrifies the folk of Brenmoor.",
      "His castle stands near the town, full of monsters... and, people say,",
      "full of the wealth of everyone who ever dared to enter it."},
     {"Ao conversar com o estalajadeiro, você fica sabendo que o problema é",
      "Vashek, o vampiro, que aterroriza o povo de Brenmoor. Seu castelo fica",
      "perto da cidade, cheio de monstros... e, dizem, cheio das riquezas de",
      "todos os que um dia ousaram entrar nele."}},
    {{"Those monsters, from time to time, come to town bringing terror.",
      "To face Vashek himself you must gather three things: his ring, his",
      "necklace and the special key that opens the door of his lair."},
     {"Esses monstros, de tempos em tempos, atacam a cidade levando terror.",
      "Para enfrentar o próprio Vashek você precisa reunir três coisas:",
      "o anel dele, o colar dele e a chave especial que abre a porta do",
      "seu covil."}},
    {{"Aware this, you decide to explore Vashek's castle to bring an end to his",
      "reign of terror, and to bring his head back to the people of Brenmoor."},
     {"Com essas informações, você decide explorar seu castelo e dar fim ao",
      "reinado de terror de Vashek, trazendo sua cabeça ao povo de Brenmoor."}},
};
