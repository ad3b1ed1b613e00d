/*
 * Paints the item sheet, the key sheet and the pointer sheet from the rows of items.tsv.
 * DrawItemPicture reads the table, turns each row's text into a Look, paints it in a Painter of
 * its own and has Sheet copy the finished cell into the canvas. PaintIcon tries Weapon first and
 * then the table in Drawers, while pointers go through HandWithWeapon. Rows come before the
 * leftover cells, as the drawn flags tell which cells are left. Coordinates in the drawers are
 * plain cell pixels and do not scale with the Painter's size.
 */
#include "item_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "item_look.h"
#include "item_weapons.h"
#include "item_worn.h"
#include "items_tsv.h"
#include "raster.h"
#include "platform/files.h"

namespace {

// The bulb rests on y = 44 at each size, so a smaller potion shrinks towards the bottom: small
// gives r = 9.36 and cy = 34.64. A look without a size word draws at full scale, like a large one.
void Potion(Painter& p, const Look& look) {
  const float scale = look.size == "small" ? 0.72f : look.size == "medium" ? 0.86f : 1.0f;
  const float cx = 24, bottom = 44, r = 13 * scale;
  const float cy = bottom - r;
  p.Rect(cx - 4 * scale, cy - r - 9 * scale, 8 * scale, 10 * scale, glass);
  p.Rect(cx - 4.5f * scale, cy - r - 13 * scale, 9 * scale, 5 * scale, cork);
  p.Ellipse(cx, cy, r, r, glass);
  p.Ellipse(cx, cy + 2 * scale, r - 2, r - 3, look.material.base);
  p.Ellipse(cx - r * 0.4f, cy - r * 0.35f, 2, 3, {250, 250, 255});
}

void Gem(Painter& p, const Material& m, bool diamond) {
  if (diamond) {
    p.Poly({{12, 18}, {18, 10}, {30, 10}, {36, 18}, {24, 40}}, m.base);
    p.Poly({{12, 18}, {36, 18}, {24, 40}}, Shade(m.base, 0.8f));
    p.Poly({{18, 10}, {30, 10}, {27, 18}, {21, 18}}, Shade(m.base, 1.3f));
  } else {
    p.Poly({{16, 10}, {32, 10}, {40, 20}, {40, 28}, {32, 38}, {16, 38}, {8, 28}, {8, 20}}, m.base);
    p.Poly({{18, 16}, {30, 16}, {33, 24}, {30, 32}, {18, 32}, {15, 24}}, Shade(m.base, 1.25f));
  }
  p.Dot(19, 14, {255, 255, 255});
}

void Wearable(Painter& p, const Look& look) {
  const Rgb m = look.material.base;
  const std::string& s = look.shape;
  if (s == "book") {
    p.Rect(12, 8, 26, 34, {236, 230, 210});
    p.Rect(10, 6, 24, 34, m);
    p.Ellipse(22, 22, 6, 6, {236, 190, 58});
  } else if (s == "flask") {
    p.Rect(20, 6, 8, 10, glass);
    p.Rect(12, 14, 24, 30, glass);
    p.Rect(14, 22, 20, 20, m);
    p.Dot(18, 28, Shade(m, 1.5f));
    p.Dot(26, 34, Shade(m, 1.5f));
  } else if (s == "vial") {
    p.Rect(20, 4, 8, 5, cork);
    p.Rect(19, 8, 10, 36, glass);
    p.Rect(20, 20, 8, 22, m);
  }
}

void Key(Painter& p, const Look& look) {
  const Rgb m = look.material.base;
  p.Line({19, 19}, {40, 40}, 4.5f, m);
  p.Poly({{30, 38}, {36, 32}, {42, 38}, {36, 44}}, m);
  p.Poly({{34, 42}, {40, 36}, {46, 42}, {40, 48}}, m);
  p.Ellipse(14, 14, 10, 10, m);
  p.Erase(14, 14, 4.5f, 4.5f);
  if (HasAccent(look)) p.Ellipse(14, 5, 3.5f, 3.5f, look.accent.base);
}

using Drawer = std::function<void(Painter&, const Look&)>;

// Built once, on the first call. No weapon shape belongs here: PaintIcon asks Weapon first, so an
// entry under a weapon's name would not be reached.
const std::map<std::string, Drawer>& Drawers() {
  static const std::map<std::string, Drawer> drawers = [] {
    std::map<std::string, Drawer> d;
    d["potion"] = Potion;
    d["gem"] = [](Painter& p, const Look& l) { Gem(p, l.material, false); };
    d["diamond"] = [](Painter& p, const Look& l) { Gem(p, l.material, true); };
    for (const char* s : {"cap", "helm", "greathelm", "hornedhelm", "crownhelm"}) d[s] = Helmet;
    for (const char* s : {"tunic", "jerkin", "mail", "breastplate", "plate"}) d[s] = Body;
    for (const char* s : {"trousers", "greaves"}) d[s] = Legs;
    for (const char* s : {"shoes", "boots", "sabatons"}) d[s] = Feet;
    for (const char* s : {"gloves", "gauntlets"}) d[s] = Hand;
    for (const char* s : {"ring", "band", "amulet", "charm", "fangs"}) d[s] = Jewel;
    for (const char* s : {"buckler", "roundshield", "heater", "kiteshield", "towershield"}) d[s] = Shield;
    d["cloak"] = Cloak;
    d["belt"] = Belt;
    for (const char* s : {"book", "flask", "vial"}) d[s] = Wearable;
    d["key"] = Key;
    return d;
  }();
  return drawers;
}

// How long a weapon is drawn in the item icons, corner to corner at most:
// the longer the kind, the longer the picture.
float IconLength(const std::string& shape) {
  static const std::map<std::string, float> lengths = {
      {"dagger", 26},     {"shortsword", 34}, {"sword", 42},     {"sabre", 42},       {"longsword", 50},
      {"greatsword", 58}, {"handaxe", 34},    {"battleaxe", 46}, {"greataxe", 54},    {"club", 36},
      {"mace", 40},       {"morningstar", 46}, {"hammer", 42},   {"maul", 52},        {"shortbow", 36},
      {"bow", 44},        {"longbow", 54},    {"staff", 50}};
  auto found = lengths.find(shape);
  return found == lengths.end() ? 46.0f : found->second;
}

bool PaintIcon(Painter& p, const Look& look, std::string& error) {
  // A weapon lies on the cell's diagonal, centred; a bow's limbs bulge to
  // the top left, so its string sits lower.
  const float half = IconLength(look.shape) * 0.3536f, centre = look.shape.find("bow") != std::string::npos ? 26.5f : 24.0f;
  // 0.3536 is half of 1/sqrt(2), so the axis comes out as long as IconLength says: a sword of 42
  // gives half = 14.85 and runs from (9.15, 38.85) to (38.85, 9.15).
  const Axis icon({centre - half, centre + half}, {centre + half, centre - half});
  // Weapon returns false before it has painted anything, so the drawer below starts on an empty
  // cell.
  if (Weapon(p, icon, look)) return true;
  auto found = Drawers().find(look.shape);
  if (found == Drawers().end()) return error = "no drawing for the shape \"" + look.shape + "\"", false;
  found->second(p, look);
  return true;
}

// --- The pointer -----------------------------------------------------------

// A gauntlet seen from above, its wrist towards the bottom right.
void Cuff(Painter& p, Pt from, Pt to) {
  const Axis ax(from, to);
  p.Poly(ax.Quad(0, ax.Length(), 5, 5), cuff);
}

void PlainHand(Painter& p) {
  Cuff(p, {30, 30}, {20, 20});
  p.Ellipse(16, 17, 7, 6.5f, gauntlet);
  p.Line({0.5f, 0.5f}, {13, 13}, 4.5f, gauntlet);  // the pointing finger: its tip is the hot spot
  p.Line({9, 20}, {13, 24}, 3.5f, gauntlet);         // the thumb
  for (int k = 0; k < 3; k++) p.Dot(19 + k * 2, 13 + k * 2, Shade(gauntlet, 0.6f));
  // Pixel (0, 0) sits right on the finger's square end, so it is set outright to keep the hot spot
  // visible.
  p.Dot(0, 0, Shade(gauntlet, 1.3f));
}

void GrabbingHand(Painter& p) {
  Cuff(p, {26, 26}, {14, 14});
  p.Ellipse(9, 9, 8.5f, 8, gauntlet);
  for (int k = 0; k < 3; k++) p.Line({3.0f + k * 3, 2.0f + k * 1}, {6.0f + k * 3, 8.0f - k}, 1, Shade(gauntlet, 0.6f));
  p.Dot(0, 0, gauntlet);
}

void HandWithWeapon(Painter& p, const Look& look) {
  // Blades point at the hot spot; a heavy head stops short of it so that it
  // stays inside the picture.
  const bool headed = look.shape != "dagger" && look.shape.find("sword") == std::string::npos && look.shape != "sabre";
  const Axis ax({30, 30}, headed ? Pt{6, 6} : Pt{1, 1});
  Weapon(p, ax, look);
  // Painted after the weapon so that the fingers close over it. Six from the butt falls on a
  // sword's grip, which ends at 0.23 * 41 = 9.4; a bow is held at its middle.
  const Pt fist = ax.At(look.shape.find("bow") != std::string::npos ? ax.Length() / 2 : 6, 0);
  p.Ellipse(fist.x, fist.y, 4.5f, 4, gauntlet);
}

// --- Sheets ----------------------------------------------------------------

bool ReadRows(const std::string& contentDir, std::vector<TsvRow>& rows, std::string& error) {
  std::string text;
  const std::string path = contentDir + "/items.tsv";
  if (!ReadWholeFile(path, text)) return error = "cannot read " + path, false;
  if (!ReadItemsTsv(text, rows, error)) return error = path + ": " + error, false;
  return true;
}

std::string BaseName(const char* file) {
  std::string name = file;
  return name.substr(name.find_last_of("\\/") + 1);
}

struct Sheet {
  Canvas canvas;
  int frameSize, columns;
  // Cells run left to right in rows at most 2048 pixels wide, and the row count is rounded up: 100
  // frames of 48 pixels give 42 columns and 3 rows. Needs at least one frame and a width from 1 to
  // 2048, or a division by zero follows.
  Sheet(const ImageSpec& spec)
      : canvas(std::min(spec.frames, 2048 / spec.frameWidth) * spec.frameWidth,
               (spec.frames + std::min(spec.frames, 2048 / spec.frameWidth) - 1) /
                   std::min(spec.frames, 2048 / spec.frameWidth) * spec.frameHeight,
               magenta),
        frameSize(spec.frameWidth),
        columns(std::min(spec.frames, 2048 / spec.frameWidth)) {}
  void Put(const Painter& p, int frame, bool glow) {
    // Both offsets use the frame's width, so cells must be square: with 42 columns of 48, frame 50
    // lands at (384, 48).
    p.Finish(canvas, (frame % columns) * frameSize, (frame / columns) * frameSize, glow);
  }
};

bool IsWeaponRow(const TsvRow& row) { return row.line.rfind("21|", 0) == 0; }

int PointerFrameOf(const TsvRow& row) {
  size_t at = 0;
  // Each turn steps past one separator, so five turns reach the sixth field: "21|a|b|c|d|7" gives
  // 7. The line must hold at least five separators; atoi stops at the next one.
  for (int field = 1; field < 6; field++) at = row.line.find('|', at) + 1;
  return std::atoi(row.line.c_str() + at);
}

}  // namespace

// The folder is ignored and the match is exact, case included. DrawItemPicture tells its three
// sheets apart by these same names.
bool IsItemPicture(const ImageSpec& spec) {
  const std::string name = BaseName(spec.file);
  return name == "itens.bmp" || name == "chaves.bmp" || name == "mouse.bmp";
}

// out is assigned only at the very end, so a failure leaves the caller's canvas as it was and the
// reason in error.
bool DrawItemPicture(const ImageSpec& spec, const std::string& contentDir, Canvas& out, std::string& error) {
  std::vector<TsvRow> rows;
  if (!ReadRows(contentDir, rows, error)) return false;
  const std::string name = BaseName(spec.file);
  Sheet sheet(spec);
  std::vector<bool> drawn(static_cast<size_t>(spec.frames), false);
  std::map<std::string, int> rowsOfShape;
  for (const TsvRow& row : rows) {
    Look look;
    if (!ParseLook(row.look, look, error)) return error = "items.tsv line " + std::to_string(row.sourceLine) + ": " + error, false;
    // Counted before any row is skipped, so a row's tier depends on its place in the table and not
    // on the sheet being drawn: the third sword row gets tier 2 even if the second shares the
    // first one's cell.
    look.tier = rowsOfShape[look.shape]++;
    const bool key = row.id >= 600 && row.id <= 699;
    int frame = row.iconFrame;
    if (name == "mouse.bmp") {
      if (!IsWeaponRow(row)) continue;
      frame = PointerFrameOf(row);
    } else if (key != (name == "chaves.bmp")) {
      // Of the two icon sheets, ids 600 to 699 go to the key sheet alone and the rest to the item
      // sheet alone.
      continue;
    }
    if (frame < 0 || frame >= spec.frames || drawn[static_cast<size_t>(frame)]) continue;  // the first row's look wins
    drawn[static_cast<size_t>(frame)] = true;
    Painter p(spec.frameWidth);
    if (name == "mouse.bmp") {
      look.material = {{186, 194, 206}};  // the pointer shows the weapon's form, not its metal or wear
      look.marks.clear();
      look.tier = 0;
      HandWithWeapon(p, look);
    } else if (!PaintIcon(p, look, error)) {
      return error = "items.tsv line " + std::to_string(row.sourceLine) + ": " + error, false;
    }
    sheet.Put(p, frame, look.material.glows && name != "mouse.bmp");
  }
  for (int frame = 0; frame < spec.frames; frame++) {
    if (drawn[static_cast<size_t>(frame)]) continue;
    Painter p(spec.frameWidth);
    if (name == "mouse.bmp") {
      // 39 falls to the grabbing hand only if no weapon row has claimed it.
      if (frame == 39) GrabbingHand(p);
      else PlainHand(p);
    } else if (name == "chaves.bmp") {
      Look spare;  // a spare key
      ParseLook("key bronze", spare, error);
      Key(p, spare);
    } else {
      continue;  // an unused cell of the item sheet stays clear
    }
    sheet.Put(p, frame, false);
  }
  out = sheet.canvas;
  return true;
}
