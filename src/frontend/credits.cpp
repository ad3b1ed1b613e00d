// The credits panel: the studio's name and who made the game with what.
#include "assets/asset_bank.h"
#include "frontend/panel_frame.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "state/utility.h"

namespace {
// Both texts are kept because Tr picks one at each draw.
struct CreditLine {
  int y;  // below the frame's top
  const char* eng;
  const char* por;
};

// Lines are 20 pixels apart; the step from 90 to 130 leaves a gap before the libraries.
constexpr CreditLine creditLines[] = {
    {50, "Programming and level design: the Brenmoor developers", "Programação e níveis: os criadores de Brenmoor"},
    {70, "Music and sound effects: the Brenmoor developers", "Música e efeitos sonoros: os criadores de Brenmoor"},
    {90, "Graphics: drawn by the Brenmoor developers' own tools",
     "Gráficos: desenhados pelas ferramentas de Brenmoor"},
    {130, "Made with SDL2, SDL_image, SDL_ttf, SDL_mixer,", "Feito com SDL2, SDL_image, SDL_ttf, SDL_mixer,"},
    {150, "libvorbis and nlohmann-json; font Cardo", "libvorbis e nlohmann-json; fonte Cardo"},
    {170, "(SIL Open Font License).", "(SIL Open Font License)."},
};
}  // namespace

// DrawHelpFrame fills left and top, and the rest is placed from them. The font is set before the
// title, since DrawPanelTitle measures its text to centre it.
void DrawCreditsPanel() {
  int left, top;
  DrawHelpFrame(left, top);
  SetFont(font26);
  DrawPanelTitle("ZORVAT", left, top);
  SetFont(font20);
  SetColor(255, 255, 255);
  for (const CreditLine& line : creditLines)
    DrawText(Tr(line.eng, line.por), static_cast<float>(left + 20), static_cast<float>(top + line.y));
  // Read after the drawing, so the panel is still seen in the frame that closes it.
  if (KeyHit(Key::Escape)) panels.creditsOpen = 0;
}
