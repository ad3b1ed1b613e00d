/*
 * Turns an image table entry into a stand-alone labelled picture. An entry with frameWidth 0 takes
 * its size from singleSizes and becomes a panel, a see-through window, a button or a large name.
 * Other entries become a grid of equal cells, and cell size and file name decide which drawer
 * fills them. The base colour is hashed from the file name, so the same entry gives the same
 * picture each time.
 */
#include "first_pass.h"

#include <algorithm>
#include <cstring>

namespace {
// The file is a bare name with its extension, matched exactly and with regard to case; sizes are
// in pixels.
struct SingleSize {
  const char* file;
  int width, height;
};

// Sizes chosen for the screens that draw them.
const SingleSize singleSizes[] = {
    {"moldura_level_up.bmp", 440, 260},  {"seta_esq.png", 24, 24},
    {"seta_dir.png", 24, 24},            {"zorvat_1.png", 320, 160},
    {"barra_vazia_2.bmp", 10, 100},      {"sound.png", 128, 128},
    {"music.png", 128, 128},             {"no_sound.png", 128, 128},
    {"no_music.png", 128, 128},          {"seta.png", 48, 48},
    {"flecha.bmp", 14, 4},               {"background.bmp", 1024, 768},
    {"moldura_menu_ingame.bmp", 340, 310}, {"moldura_help.bmp", 560, 270},
    {"seta_audio.bmp", 200, 166},        {"background_objetivos.bmp", 600, 440},
    {"estrela.bmp", 16, 16},             {"background_historia.bmp", 640, 380},
    {"frame.png", 832, 592},             {"portugues.png", 24, 24},
    {"english.png", 24, 24},             {"fundo_tela_1.png", 1024, 768},
    {"fundo_menu_1.png", 1024, 768},     {"fundo_tela_0.png", 832, 634},
    {"fundo_menu_0.png", 832, 634},      {"animacao.png", 300, 300},
    {"buttonLong_blue.png", 210, 48},    {"buttonLong_blue_pressed.png", 210, 48},
    {"logo top.png", 520, 110},          {"logo bottom.png", 220, 44},
};

// Accepts both kinds of slash, and returns a name without any slash whole.
std::string BaseName(const char* file) {
  std::string name = file;
  size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  return name;
}

// Cuts at the first dot, so "seta_esq.png" becomes "seta esq"; without a dot, find gives npos and
// the name stays whole.
std::string Label(const char* file) {
  std::string name = BaseName(file);
  name = name.substr(0, name.find('.'));
  for (char& ch : name)
    if (ch == '_') ch = ' ';
  return name;
}

// A steady colour per file, from its name.
Rgb ColourOf(const std::string& name) {
  // This is the 32-bit FNV-1a hash, which relies on unsigned overflow wrapping. The cast to
  // uint8_t keeps characters above 127 from being sign-extended.
  uint32_t h = 2166136261u;
  for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
  // Each channel lands between 70 and 219, which fits a byte and leaves room for darker and
  // lighter shades. The shifts take the channels from different bits of the hash.
  return {static_cast<uint8_t>(70 + h % 150), static_cast<uint8_t>(70 + (h >> 8) % 150),
          static_cast<uint8_t>(70 + (h >> 16) % 150)};
}

void OutlinedText(Canvas& c, int x, int y, const std::string& text, int scale) {
  // Eight black copies, one pixel off in each direction, form the outline; they must come before
  // the white text or they would cover it.
  for (int dy = -1; dy <= 1; dy++)
    for (int dx = -1; dx <= 1; dx++)
      if (dx || dy) c.Text(x + dx, y + dy, text, {0, 0, 0}, scale);
  c.Text(x, y, text, {255, 255, 255}, scale);
}

// Cuts a label to what fits in width pixels.
std::string Fit(std::string text, int width, int scale) {
  while (!text.empty() && TextPixelWidth(text, scale) > width - 2) text.pop_back();
  // The text now fits or is empty. The two pixels held back leave room for the outline on both
  // sides.
  return text;
}

void DrawBarFrame(Canvas& c, int x0, int y0, int w, int h, int frame, int frames, Rgb colour) {
  // Runs from 0 on the first frame to 1 on the last, so brightness climbs from 0.7 to 1.2; a
  // one-frame strip would otherwise divide by zero.
  const float t = frames > 1 ? static_cast<float>(frame) / (frames - 1) : 0.0f;
  c.Fill(x0, y0, w, h, Shade(colour, 0.7f + 0.5f * t));
}

void DrawPointer(Canvas& c, int x0, int y0, int frame) {
  const Rgb fill = frame == 39 ? Rgb{200, 170, 120} : Rgb{240, 220, 180};
  // Each row ends at y / 2 + y / 4 in whole numbers: row 8 ends at x 6 and row 15 at x 10. Both
  // edges and the bottom row are black.
  for (int y = 0; y < 16; y++)
    for (int x = 0; x <= y / 2 + y / 4 && x < 12; x++) c.Put(x0 + x, y0 + y, x == 0 || x == y / 2 + y / 4 || y == 15 ? Rgb{0, 0, 0} : fill);
  if (frame != 0) OutlinedText(c, x0 + 12, y0 + 22, std::to_string(frame), 1);
}

void DrawHighlight(Canvas& c, int x0, int y0, int w, int h, int frame) {
  const Rgb colours[3] = {{230, 40, 40}, {60, 110, 240}, {60, 220, 80}};
  const Rgb col = colours[frame % 3];
  // Each ring moves in by one pixel and loses two in width and height, so the border grows inward,
  // stays in its cell and leaves the middle untouched.
  for (int k = 0; k < 3; k++) c.Frame(x0 + k, y0 + k, w - 2 * k, h - 2 * k, col);
}

void DrawFigureFrame(Canvas& c, int x0, int y0, int w, int h, int frame, const ImageSpec& spec, Rgb colour) {
  // Odd frames are one pixel smaller, so the animation visibly pulses. The floor of 2 keeps the
  // inner disc's radii at 1 or more.
  const int rx = std::max(2, w * 2 / 5 - (frame % 2)), ry = std::max(2, h * 2 / 5 - (frame % 2));
  c.Disc(x0 + w / 2, y0 + h / 2, rx, ry, Shade(colour, 0.5f));
  c.Disc(x0 + w / 2, y0 + h / 2, rx - 1, ry - 1, colour);
  // Cells from 40 wide carry name and number, those from 10 to 39 only the number, and narrower
  // ones neither.
  if (w >= 40) {
    OutlinedText(c, x0 + 2, y0 + 3, Fit(Label(spec.file), w, 1), 1);
    OutlinedText(c, x0 + w - TextPixelWidth(std::to_string(frame)) - 2, y0 + h - 7, std::to_string(frame), 1);
  } else if (w >= 10) {
    OutlinedText(c, x0 + 2, y0 + 2, std::to_string(frame), 1);
  }
}

void DrawSingle(Canvas& c, const ImageSpec& spec, Rgb colour) {
  const std::string name = BaseName(spec.file);
  // A result of 0 from rfind with position 0 means the name starts with that text.
  const bool seeThrough = name.rfind("fundo_menu", 0) == 0 || name == "frame.png";
  if (seeThrough) {
    // A border around a window onto what lies behind.
    c.Fill(0, 0, c.width, c.height, Shade(colour, 0.6f));
    const int border = name == "frame.png" ? 8 : 24;
    c.Fill(border, border, c.width - 2 * border, c.height - 2 * border, magenta);
  } else {
    c.Fill(0, 0, c.width, c.height, Shade(colour, 0.8f));
    c.Frame(0, 0, c.width, c.height, Shade(colour, 0.4f));
    c.Frame(1, 1, c.width - 2, c.height - 2, Shade(colour, 1.3f));
  }
  // Logos and pictures carry their name large; panels and buttons, which the
  // game writes on, carry it small in a corner, or not at all.
  const std::string label = Label(spec.file);
  const bool picture = name.rfind("logo", 0) == 0 || name.rfind("zorvat", 0) == 0 || name.rfind("animacao", 0) == 0;
  if (name.rfind("button", 0) == 0) return;
  if (!picture) {
    OutlinedText(c, seeThrough ? 10 : 4, 4, Fit(label, c.width - 8, 1), 1);
    return;
  }
  // Takes the smaller of the width and height fits, at least 1; the inner max guards the division.
  int scale = std::max(1, std::min(c.width / std::max(1, TextPixelWidth(label) + 4), c.height / 7));
  scale = std::min(scale, 6);
  const std::string text = Fit(label, c.width, scale);
  // Letters are five units high, so at scale 6 on a picture 110 high the text starts at (110 - 30)
  // / 2 = 40.
  OutlinedText(c, (c.width - TextPixelWidth(text, scale)) / 2, (c.height - 5 * scale) / 2, text, scale);
}
}  // namespace

// Any folder in front of the name is ignored. When the name is not listed, width and height are
// left as they were, so a caller must set them first.
bool SinglePictureSize(const std::string& file, int& width, int& height) {
  const std::string name = BaseName(file.c_str());
  for (const SingleSize& s : singleSizes)
    if (name == s.file) {
      width = s.width;
      height = s.height;
      return true;
    }
  return false;
}

Canvas DrawFirstPass(const ImageSpec& spec) {
  const Rgb colour = ColourOf(spec.file);
  if (spec.frameWidth == 0) {
    int w = 0, h = 0;
    SinglePictureSize(spec.file, w, h);
    Canvas canvas(w, h, magenta);
    DrawSingle(canvas, spec, colour);
    return canvas;
  }
  const int fw = spec.frameWidth, fh = spec.frameHeight;
  // Keeps the sheet within 2048 pixels unless one cell is wider. For 40 frames of width 64 this
  // gives 32 columns, and rounding up gives 2 rows.
  const int columns = std::max(1, std::min(spec.frames, 2048 / fw));
  const int rows = (spec.frames + columns - 1) / columns;
  Canvas canvas(columns * fw, rows * fh, magenta);
  const std::string name = BaseName(spec.file);
  for (int frame = 0; frame < spec.frames; frame++) {
    const int x0 = (frame % columns) * fw, y0 = (frame / columns) * fh;
    // Size is tested before name, because cells under 8 pixels either way have no room for figures
    // or numbers.
    if (fw < 8 || fh < 8)
      DrawBarFrame(canvas, x0, y0, fw, fh, frame, spec.frames, colour);
    else if (name == "mouse.bmp")
      DrawPointer(canvas, x0, y0, frame);
    else if (name == "movimento.bmp")
      DrawHighlight(canvas, x0, y0, fw, fh, frame);
    else
      DrawFigureFrame(canvas, x0, y0, fw, fh, frame, spec, colour);
  }
  return canvas;
}
