/*
 * Builds, places, draws and retires the short texts that float over the play screen. AddMessage
 * measures a text, lets Place choose its position, colour and drift from the kind string, and adds
 * it to world.messageList; UpdateMessages then draws, moves and fades the list until each text
 * runs out of alpha. A few texts are also recognised by their exact wording, so a change of
 * wording has to be made both here and where the message is added. Sizes depend on the current
 * font, so the font must be set before anything is measured.
 */
#include "story/messages.h"

#include <cmath>
#include <memory>

#include "assets/asset_bank.h"
#include "items/slot_layout.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "state/game_state.h"
#include "world/door.h"
#include "world/world_tint.h"

namespace {
// Both languages are listed because a message stores only the text already translated. A speech
// that fails to match here fades at the normal pace and does not call WakeVashek, so he would stay
// at speed 0.
bool IsVashekSpeech(const std::string& text) {
  return text == "WHO ARE YOU?" || text == "QUEM É VOCÊ?" || text == "WHAT ARE YOU DOING IN MY DOMAINS?" ||
         text == "O QUE ESTÁ FAZENDO NOS MEUS DOMÍNIOS?";
}

bool IsPrecious(const std::string& text) { return text == "MY PRECIOUS!!" || text == "MEU PRECIOSO!!"; }

void Colour(Tmessage& m, int r, int g, int b) {
  m.red = r;
  m.green = g;
  m.blue = b;
}

// Over a unit: centred on its tile, a little above it.
void OverUnit(Tmessage& m, const Tunit* unit, int w, int rise) {
  // Without a unit, x and y keep the values they had, 0 for a new message.
  if (!unit) return;
  m.x = static_cast<float>(display.originX) + unit->tileCentreX - static_cast<float>(w / 2);
  m.y = static_cast<float>(display.originY) + unit->tileCentreY - static_cast<float>(rise);
}

// Spoken words must stay inside the window.
void KeepInWindow(Tmessage& m, int w, int margin) {
  // The shift leaves the right edge exactly margin pixels inside the window. With w 100, margin 15
  // and x at windowWidth - 40, the overhang is 60, x moves left by 75 and the text ends at
  // windowWidth - 15.
  if (display.fullScreen == 0 && m.x + static_cast<float>(w) > windowWidth)
    m.x -= m.x + static_cast<float>(w) - windowWidth + static_cast<float>(margin);
}

void AtDoor(Tmessage& m, const Tdoor* door, int w) {
  if (!door) return;
  m.x = static_cast<float>(display.originX + door->tileX * tileSize - w / 2);
  m.y = static_cast<float>(display.originY + door->tileY * tileSize - 25);
  KeepInWindow(m, w, 30);
  if (display.fullScreen == 1 && m.x + static_cast<float>(w) > fullScreenWidth) m.x = static_cast<float>(832 - w);
  // Tested last, so the left edge wins over the corrections above when a text cannot satisfy both.
  if (m.x < static_cast<float>(display.originX)) m.x = static_cast<float>(display.originX + 8);
}

void Place(Tmessage& m, const Tunit* unit, const Tdoor* door) {
  const int w = TextWidth(m.text), h = TextHeight(m.text);
  const std::string& kind = m.kind;
  if (kind == "hit" || kind == "hit1" || kind == "trancado" || kind == "bruxa") {
    OverUnit(m, unit, w, 25);
    if (kind == "hit") Colour(m, 255, 0, 0);
    if (kind == "hit1") Colour(m, 0, 162, 232);
    if (kind == "trancado") Colour(m, 200, 200, 200);
    if (kind == "bruxa") {
      // ProvokeWitch adds her two lines in the same moment, and neither drifts. The laugh ends 75
      // above her tile's centre (25 + 50) and the question 50 above it, so they stay 25 pixels
      // apart.
      m.y -= m.text == "AH AH AH AH" ? 50.0f : 25.0f;
      Colour(m, 255, 0, 255);
      m.drift = 0;
    }
  } else if (kind == "xp") {
    // A killing blow adds a "hit" note 25 above the centre and then this one 5 above it. This one
    // rises 1.2 a frame against 1, so the gap of 20 lasts about 100 frames, the life of both
    // notes.
    OverUnit(m, unit, w, 5);
    if (IsPrecious(m.text)) {
      m.y -= 40;
      Colour(m, 0, 255, 0);
      m.drift = 0;
    } else if (unit && unit->kind == kindVashek) {
      m.y -= (m.text == "WHO ARE YOU?" || m.text == "QUEM É VOCÊ?") ? 65.0f : 45.0f;
      Colour(m, 100, 100, 100);
      KeepInWindow(m, w, 15);
    }
  } else if (kind == "chave" || kind == "chave1") {
    AtDoor(m, door, w);
    if (kind == "chave") Colour(m, 0, 182, 232);
    else Colour(m, 255, 0, 0);
  } else if (kind == "moeda") {
    m.x = static_cast<float>(display.originX + pointer.mouseTileX * tileSize);
    m.y = static_cast<float>(display.originY + pointer.mouseTileY * tileSize);
    Colour(m, 230, 230, 0);
    // A coin's note has neither unit nor door, so the top-row rule at the end cannot catch it and
    // the turn downwards is made here.
    if (pointer.mouseTileY == 0) m.drift = 1;
  } else if (kind == "f23") {
    m.x = static_cast<float>(display.originX + 416 - w / 2);
    m.y = static_cast<float>(display.originY + 317 - h / 2);
    Colour(m, 0, 162, 232);
  } else if (kind == "quest") {
    const auto [bx, by] = SlotPlace(10);
    m.x = static_cast<float>(display.originX + bx + 120 - w / 2);
    m.y = static_cast<float>(display.originY + by - 20 - h / 2);
    Colour(m, 210, 210, 0);
  } else if (kind == "andar") {
    // No position is set: UpdateMessages works it out at each draw, in the larger font and for the
    // current screen mode.
    Colour(m, 70, 205, 205);  // a light teal: the dark one of old was lost on grass
    m.drift = 0;
  }
  // Near the top edge a message floats down instead, from a little lower.
  const bool still = kind == "bruxa" || IsPrecious(m.text);
  // Exactly one of unit and door must be given. A "hit" note on the top row goes from 25 above the
  // tile's centre to 25 below it, then sinks.
  const bool topRow = (unit && !door && static_cast<int>(unit->y / tileSize) == 0) || (door && !unit && door->tileY == 0);
  if (topRow && !still) {
    m.drift = 1;
    m.y += 50;
  }
}

// Blows come faster than their notes float away: an older note still where
// the new one appears is lifted above it, so a run of misses on one monster
// reads as a column of words instead of a red smear.
void LiftOlderBlowNotes(const Tmessage& fresh) {
  if (fresh.kind != "hit") return;
  const float lineHeight = static_cast<float>(TextHeight(fresh.text));
  const float centre = fresh.x + static_cast<float>(TextWidth(fresh.text)) / 2;
  float ceiling = fresh.y;
  for (auto it = world.messageList.items.rbegin(); it != world.messageList.items.rend(); ++it) {
    Tmessage* older = it->get();
    if (!older || older->kind != "hit") continue;
    const float olderCentre = older->x + static_cast<float>(TextWidth(older->text)) / 2;
    if (std::fabs(olderCentre - centre) >= tileSize / 2) continue;  // over another monster
    if (older->y > ceiling - lineHeight) older->y = ceiling - lineHeight;
    ceiling = older->y;
  }
}

// The floor's name and "New Quest" stand on the screen, not over a unit:
// they wait while a panel is open, and a dark outline keeps them readable
// on grass and stone alike.
bool ScreenCaption(const Tmessage& m) { return m.kind == "andar" || m.kind == "quest"; }

// The thickness must be above 0, since it is also the loop step. With 2, the offsets -2, 0 and 2
// give eight black copies around the place where the coloured text is drawn last.
void DrawOutlined(const Tmessage& m, int thickness) {
  SetColor(0, 0, 0);
  for (int dy = -thickness; dy <= thickness; dy += thickness)
    for (int dx = -thickness; dx <= thickness; dx += thickness)
      if (dx || dy) DrawText(m.text, m.x + static_cast<float>(dx), m.y + static_cast<float>(dy));
  SetColor(m.red, m.green, m.blue);
  DrawText(m.text, m.x, m.y);
}

// While his speed is 0 Vashek takes no turn in MonsterTurn and PlayerAttack cannot hurt him, so
// the end of his speech is what starts the fight.
void WakeVashek() {
  for (const auto& unit : world.unitList.items)
    if (unit && unit->kind == kindVashek) {
      unit->speed = 1.0f;
      return;
    }
}
}  // namespace

void AddMessage(const Tunit* unit, const std::string& text, const std::string& kind, const Tdoor* door) {
  auto message = std::make_shared<Tmessage>();
  message->text = text;
  message->kind = kind;
  const Font* previous = CurrentFont();
  SetFont(font20);
  Place(*message, unit, door);
  LiftOlderBlowNotes(*message);
  SetFont(previous);
  world.messageList.Add(message);
}

void UpdateMessages() {
  if (world.messageList.Count() == 0) return;
  WorldTint();
  world.messageList.Walk([](const std::shared_ptr<Tmessage>& m) {
    // Set again for each message, because a floor name earlier in the list leaves font45 behind.
    SetFont(font20);
    if (m->kind == "andar") {
      SetFont(font45);
      const int half = TextWidth(m->text) / 2;
      m->x = static_cast<float>((display.fullScreen ? 512 : 416) - half);
      m->y = static_cast<float>((display.fullScreen ? display.originY : 0) + 514);
    }
    // An open panel hides the captions altogether; other messages are still drawn, but they
    // neither move nor fade until it closes.
    if (ScreenCaption(*m) && panels.overlayOpen) return;
    SetAlpha(m->alpha);
    if (ScreenCaption(*m)) {
      DrawOutlined(*m, m->kind == "andar" ? 2 : 1);
    } else {
      SetColor(0, 0, 0);
      DrawText(m->text, m->x - 1, m->y - 1);
      SetColor(m->red, m->green, m->blue);
      DrawText(m->text, m->x, m->y);
    }
    if (panels.overlayOpen) return;
    if (m->kind != "andar") m->y += static_cast<float>(m->drift) * (m->kind == "xp" ? 1.2f : 1.0f);
    // Worked out before the removal below, so that nothing reads the message after it has left the
    // list. An ordinary text lasts about 100 frames (1 / 0.01), a speech about 200.
    const bool speech = IsVashekSpeech(m->text);
    m->alpha -= speech ? 0.005f : 0.01f;
    if (m->alpha > 0) return;
    world.messageList.Remove(m.get());
    if (speech) WakeVashek();
  });
  SetAlpha(1.0f);
  SetColor(255, 255, 255);
}
