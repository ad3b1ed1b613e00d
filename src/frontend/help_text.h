// The four pages of the help panel in both languages: each line's place
// inside the frame, and the pictures set among the lines.
#pragma once

#include "assets/image_table.h"

struct HelpLine {
  int x, y;  // from the frame's top-left corner
  const char* text;
};

// A picture among the lines, at (x, y) from the frame's corner.
struct HelpPicture {
  ImageId image;
  float scale;  // 0: no picture
  int x, y;
};

struct HelpPage {
  const char* title;
  HelpLine lines[9];  // a line without text ends the page
  HelpPicture pictures[2];
};

// The texts that follow the save and level-up icons start past the icon.
// The controls' picture of page 3 starts under its line (at 60, 20 high)
// instead of across it.
constexpr int audioPictureTop = 90;

inline constexpr HelpPage englishHelp[4] = {
    {"Shortcuts",
     {{20, 50, "ESC - Display Game Menu, pausing game;"},
      {20, 70, "F3 - Toggle between Fullscreen and Window;"},
      {20, 90, "I - Inventory;"},
      {20, 110, "Q - List of Quests;"},
      {20, 130, "TAB - Show/hide Minimap;"},
      {20, 150, "Left mouse button - interact with objects;"},
      {20, 170, "Right mouse button or the numbers 1 to 5 -"},
      {20, 190, "use potions and read magic books."}},
     {}},
    {"Saving Game and Leveling Up",
     {{20, 60, "Click on the"},
      {160, 60, "icon to save the game;"},
      {20, 80, "it is shown only on certain levels."},
      {20, 130, "When the"},
      {190, 130, "icon shows, click it"},
      {20, 150, "to raise your Attack, Defense or Energy"},
      {20, 170, "by one point."}},
     {{imgSalvar, 0.75f, 118, 61}, {imgLevelUp, 0.75f, 148, 131}}},
    {"Sound and Music",
     {{20, 60, "These controls adjust the volume of the sounds and the music:"}},
     {{imgSetaAudio, 1.0f, 50, audioPictureTop}}},
    {"Tip",
     {{20, 60, "Your hero is a warrior who prefers short-range weapons:"},
      {20, 80, "get rid of the bows and staffs you find."}},
     {}},
};

inline constexpr HelpPage portugueseHelp[4] = {
    {"Atalhos",
     {{20, 50, "ESC - Pausa o jogo, exibindo menu;"},
      {20, 70, "F3 - Altera entre janela e tela cheia;"},
      {20, 90, "I - Inventário;"},
      {20, 110, "Q - Lista de Buscas;"},
      {20, 130, "TAB - Mapa;"},
      {20, 150, "Botão esquerdo do mouse - interage com objetos;"},
      {20, 170, "Botão direito do mouse ou os números 1 a 5 -"},
      {20, 190, "usam poções e leem livros mágicos."}},
     {}},
    {"Salvando Jogo e Subindo de Nível",
     {{20, 60, "Clique no"},
      {162, 60, "ícone para salvar o jogo;"},
      {20, 80, "ele só aparece em certos níveis."},
      {20, 130, "Quando o"},
      {195, 130, "ícone aparecer, clique"},
      {20, 150, "nele para aumentar seu Ataque, Defesa"},
      {20, 170, "ou Energia em um ponto."}},
     {{imgSalvar, 0.75f, 120, 61}, {imgLevelUp, 0.75f, 153, 131}}},
    {"Som e Música",
     {{20, 60, "Estes controles ajustam o volume dos sons e da música:"}},
     {{imgSetaAudio, 1.0f, 50, audioPictureTop}}},
    {"Dica",
     {{20, 60, "Seu herói é um guerreiro que prefere"},
      {20, 80, "armas de curto alcance: livre-se dos"},
      {20, 100, "arcos e cajados que encontrar"},
      {20, 120, "pelo caminho."}},
     {}},
};
