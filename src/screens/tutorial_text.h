// The tutorial's pages, in both languages: each line with its height below
// the top of the panel. Pages 3, 5 and 7 are practice on the map and carry
// no lines.
#pragma once

#include <vector>

// One line of text as it stands on the panel, already broken by hand. A sentence that runs on is
// simply several entries, so rewording one usually means moving words across the entries that
// follow it.
struct TutorialLine {
  // Each height is written out and none is derived from the entry before, so inserting a line
  // means raising the ones below it by hand. Running text steps by 25 and a blank line makes it
  // 50: page 1 in English goes 50, 100, 125, 150. Pages 2 and 4 jump from 125 to 345, which keeps
  // the middle of the panel free of these lines.
  int y;
  // Points at a string literal, which lives as long as the program, so nothing here owns or frees
  // it. The Portuguese lines hold accented letters, so their byte count is larger than their
  // letter count in an encoding such as UTF-8.
  const char* text;
};

// The two languages are laid out separately and need not have the same number of lines: page 1 has
// four in English and five in Portuguese. Walk one list by its own size and don't pair the two by
// index.
struct TutorialPageText {
  // The table below fills these by position, English first, so swapping the two names would swap
  // the languages without a compile error. An entry written as {} leaves both lists empty, and a
  // loop over such a page has nothing to visit.
  std::vector<TutorialLine> english, portuguese;
};

// Indexed by page number; entries 0, 3, 5 and 7 stay empty.
inline const TutorialPageText tutorialPages[9] = {
    {},
    {{{50, "Welcome to Brenmoor - Vashek's Dudodarado tutorial."},
      {100, "Here you learn the basic mechanisms of the game: how to"},
      {125, "interact with objects, how to attack your enemies and how to"},
      {150, "move on through the levels up to the top of Vashek's castle."}},
     {{50, "Bem vindo ao tutorial do Brenmoor - Vashek's"},
      {75, "Dudodarado."},
      {125, "Aqui você aprende os mecanismos básicos do jogo: como"},
      {150, "interagir com objetos, como atacar seus inimigos e como"},
      {175, "avançar pelos níveis até o topo do castelo de Vashek."}}},
    {{{50, "To interact with objects in game, just move the mouse over"},
      {75, "the object and press the left mouse button: the pointer is"},
      {100, "your hero's hand, he has no figure of his own. A square in"},
      {125, "red, blue or green highlights what you point at, by its kind:"},
      {345, "Press SPACE and try it on the chest. When you are done,"},
      {370, "press SPACE again."}},
     {{50, "Para interagir com os objetos no jogo, basta mover o mouse"},
      {75, "sobre o objeto e pressionar o botão esquerdo: o ponteiro é a"},
      {100, "mão do seu herói, que não tem figura própria. Um quadrado"},
      {125, "vermelho, azul ou verde destaca o que você aponta, pelo tipo:"},
      {345, "Pressione ESPAÇO e experimente no baú. Quando terminar,"},
      {370, "pressione ESPAÇO novamente."}}},
    {},
    {{{50, "Nice!"},
      {100, "To attack an enemy, point at it and click the left mouse"},
      {125, "button, as fast as you can."},
      {345, "Press SPACE and try it on the enemies. When you are done,"},
      {370, "press SPACE again."}},
     {{50, "Isso aí!"},
      {100, "Para atacar um inimigo, aponte para ele e clique com o botão"},
      {125, "esquerdo do mouse, o mais rápido que puder."},
      {345, "Pressione ESPAÇO e experimente nos inimigos. Quando terminar,"},
      {370, "pressione ESPAÇO novamente."}}},
    {},
    {{{50, "Good!"},
      {100, "The paths of a scene lead on at its edges. Where a path"},
      {125, "leaves the scene, a blinking arrow marks the way: click"},
      {150, "the arrow to move on to the next scene."},
      {175, "The arrows blink only now and then, so keep an eye on"},
      {200, "the edges of every scene."},
      {250, "Other scenes are left by doors and stairs. Some of them"},
      {275, "stand open; others are locked, and a locked door opens"},
      {300, "only for its own key, so keep every key you find."},
      {325, "Press SPACE, then leave this scene by its arrow."}},
     {{50, "Bom!"},
      {100, "Os caminhos de uma cena continuam pelas suas bordas. Onde"},
      {125, "um caminho sai da cena, uma seta piscando marca o rumo:"},
      {150, "clique na seta para seguir para a próxima cena."},
      {175, "As setas piscam só de vez em quando, então fique de olho"},
      {200, "nas bordas de cada cena."},
      {250, "Outras cenas têm portas e escadas. Algumas estão abertas;"},
      {275, "outras estão trancadas, e uma porta trancada só abre com"},
      {300, "a sua própria chave, então guarde cada chave que achar."},
      {325, "Pressione ESPAÇO e saia desta cena pela sua seta."}}},
    {},
    {{{50, "Very good!"},
      {100, "You now know the basics of Brenmoor."},
      {125, "It is time to go after Vashek."},
      {175, "Good luck!"}},
     {{50, "Muito bom!"},
      {100, "Agora você conhece o básico de Brenmoor."},
      {125, "Chegou a hora de ir atrás de Vashek."},
      {150, "O castelo espera por você."},
      {200, "Boa sorte!"}}},
};

// The labels beside the three highlight squares of page 2.
struct TutorialSquareLabel {
  // One entry holds both languages of a label, so the index picks the square and the field picks
  // the language.
  const char* english;
  const char* portuguese;
};

// The order follows HoverKind: hoverSave is 0, hoverObject 1 and hoverEnemy 2. hoverNone is 3, one
// past the end, so it must not be used as an index here.
inline const TutorialSquareLabel tutorialSquareLabels[3] = {
    {"for objects to save the game;", "para objetos que salvam o jogo;"},
    {"for other interactive objects, like itens and coins;", "para outros objetos interativos, como itens e moedas;"},
    {"for enemies.", "para inimigos."},
};
