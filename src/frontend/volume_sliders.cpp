// The speaker and note icons with their sliders in the bottom-right corner.
#include "assets/asset_bank.h"
#include "assets/sounds.h"
#include "frontend/button.h"
#include "frontend/options_controls.h"
#include "frontend/options_file.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "state/game_state.h"

namespace {
constexpr int sliderTop = 499, sliderBottom = 599;  // the track's 100 rows, relative to the origin

// One slider: its icon, track and fill, how it brightens, how it drags.
struct Slider {
  float& volume;
  float& alpha;
  int& dragging;
  int& dragY;
  int x, iconX;
  ImageId icon, mutedIcon, fill;
};

float ClampVolume(float volume) {
  if (volume > 1.0f) return 1.0f;
  if (volume < 0.01f) return 0.0f;
  return volume;
}

void Brighten(Slider& s, bool over) {
  if (over)
    s.alpha = s.alpha + 0.025f > 1.0f ? 1.0f : s.alpha + 0.025f;
  else
    s.alpha = s.alpha - 0.025f < 0.5f ? 0.5f : s.alpha - 0.025f;
}

// A press on the track jumps to the pointer; while held, the volume follows
// the pointer's moves inside the track.
void Drag(Slider& s, bool over, bool otherDragging) {
  const int y = MouseY() - display.originY;
  if (!s.dragging) {
    if (!over || otherDragging || !MouseDown(mouseLeft)) return;
    s.dragging = 1;
    s.volume = ClampVolume((sliderBottom - y) / 100.0f);
    s.dragY = y;
  } else if (y >= sliderTop && y <= sliderBottom) {
    s.volume = ClampVolume(s.volume + (s.dragY - y) / 100.0f);
    s.dragY = y;
  }
  pointer.cursorFrame = cursorPressed;
  // The pointer stays on the track while it drags.
  const int clamped = y < sliderTop ? sliderTop : (y > sliderBottom ? sliderBottom : y);
  MoveMouse(display.originX + s.x + 5, display.originY + clamped);
}

void Draw(const Slider& s, float screenAlpha) {
  const float ox = static_cast<float>(display.originX), oy = static_cast<float>(display.originY);
  SetColor(255, 255, 255);
  SetAlpha(s.alpha * screenAlpha);
  SetScale(0.2f, 0.2f);
  const bool muted = static_cast<int>(s.volume * 100) == 0;
  DrawImage(images[muted ? s.mutedIcon : s.icon], ox + static_cast<float>(s.iconX), oy + 454);
  SetScale(1, 1);
  DrawImage(images[imgBarraVazia2], ox + static_cast<float>(s.x), oy + sliderTop);
  // Filled from the bottom, one row of the fill strip per percent.
  for (int i = 1; i <= 100; i++) {
    const int row = 100 - i;
    if (i / 100.0f <= s.volume) DrawImage(images[s.fill], ox + static_cast<float>(s.x), oy + 500 + row, row);
  }
}

// On release the new volumes reach the channels and the options file.
void ApplyOnRelease() {
  if (MouseDown(mouseLeft)) return;
  if (optionControls.draggingSound) {
    SetChannelVolume(sounds.soundChannel, options.soundVolume);
    SetChannelVolume(sounds.soundChannel2, options.soundVolume);
  }
  if (optionControls.draggingMusic) SetChannelVolume(sounds.musicChannel, options.musicVolume);
  if (optionControls.draggingSound || optionControls.draggingMusic) WriteOptionsFile();
  optionControls.draggingSound = optionControls.draggingMusic = 0;
}
}  // namespace

void DrawVolumeControls() {
  auto& c = optionControls;
  Slider sliders[2] = {
      {options.soundVolume, c.soundBarAlpha, c.draggingSound, c.soundDragY, 742, 722, imgSound, imgNoSound, imgBarraSom},
      {options.musicVolume, c.musicBarAlpha, c.draggingMusic, c.musicDragY, 777, 757, imgMusic, imgNoMusic,
       imgBarraMusica}};
  const bool dialog = panels.quitConfirmOpen || panels.newGameConfirmOpen;
  const float screenAlpha = GetAlpha();
  ApplyOnRelease();
  for (int k = 0; k < 2; k++) {
    Slider& s = sliders[k];
    const bool over = !dialog && PointerOver(display.originX + s.x, display.originY + sliderTop, 10, 100);
    Brighten(s, over);
    Drag(s, over, sliders[1 - k].dragging == 1);
    Draw(s, screenAlpha);
  }
  SetAlpha(screenAlpha);
}
