// brenmoor-picturediff REFERENCE.png DRAWN.png DIFFERENCE.png [ALLOWED]
//   Compares a screen drawn now with its reference picture. When more than
//   ALLOWED pixels (default 16) changed, it writes DIFFERENCE.png (the
//   reference, the drawn screen and the changed pixels in red over a dimmed
//   copy, side by side), says where the change lies and exits 1.
// brenmoor-picturediff --compact IN.png OUT.png
//   Writes the picture again as compactly as PNG allows, for pictures kept
//   in the repository.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "canvas.h"
#include "platform/pixmap.h"

namespace {
constexpr int defaultAllowed = 16;

bool Load(const std::string& path, PixelMap& map) {
  std::string error;
  if (LoadPixelMap(path, map, error)) return true;
  std::fprintf(stderr, "brenmoor-picturediff: %s\n", error.c_str());
  return false;
}

Rgb At(const PixelMap& map, int x, int y) {
  const uint32_t p = map.pixels[static_cast<size_t>(y) * map.width + x];
  return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

// RGB rows at zlib's best, every filter tried per row.
bool WriteCompactPng(const PixelMap& map, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  if (ok && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_IHDR(png, info, static_cast<png_uint_32>(map.width), static_cast<png_uint_32>(map.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    std::basic_string<png_byte> row(static_cast<size_t>(map.width) * 3, 0);
    for (int y = 0; y < map.height; y++) {
      for (int x = 0; x < map.width; x++) {
        const Rgb c = At(map, x, y);
        row[3 * static_cast<size_t>(x)] = c.r, row[3 * static_cast<size_t>(x) + 1] = c.g, row[3 * static_cast<size_t>(x) + 2] = c.b;
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
  } else {
    ok = false;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0 && ok;
}

int Compact(const std::string& in, const std::string& out) {
  PixelMap map;
  if (!Load(in, map)) return 1;
  if (WriteCompactPng(map, out)) return 0;
  std::fprintf(stderr, "brenmoor-picturediff: cannot write %s\n", out.c_str());
  return 1;
}

void Paste(Canvas& sheet, const PixelMap& map, int left) {
  for (int y = 0; y < map.height; y++)
    for (int x = 0; x < map.width; x++) sheet.Put(left + x, y, At(map, x, y));
}

int Compare(const std::string& referencePath, const std::string& drawnPath, const std::string& differencePath,
            int allowed) {
  PixelMap reference, drawn;
  if (!Load(referencePath, reference) || !Load(drawnPath, drawn)) return 1;
  const int w = std::max(reference.width, drawn.width), h = std::max(reference.height, drawn.height);
  const bool sameSize = reference.width == drawn.width && reference.height == drawn.height;
  Canvas sheet(3 * w, h, {0, 0, 0});
  Paste(sheet, reference, 0);
  Paste(sheet, drawn, w);
  int changed = 0, left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < drawn.height; y++)
    for (int x = 0; x < drawn.width; x++) {
      const Rgb c = At(drawn, x, y);
      const bool same = x < reference.width && y < reference.height && reference.pixels[static_cast<size_t>(y) * reference.width + x] ==
                                                                            drawn.pixels[static_cast<size_t>(y) * drawn.width + x];
      sheet.Put(2 * w + x, y, same ? Shade(c, 0.25f) : Rgb{255, 0, 0});
      if (same) continue;
      changed++;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  if (sameSize && changed <= allowed) {
    std::remove(differencePath.c_str());  // a difference of an earlier run is stale now
    return 0;
  }
  std::string error;
  std::error_code ignored;  // a folder that cannot be made shows as the picture's write failing
  std::filesystem::create_directories(std::filesystem::path(differencePath).parent_path(), ignored);
  const bool written = SaveCanvas(sheet, differencePath, error);
  if (!sameSize)
    std::fprintf(stderr, "%s is %d x %d, its reference %s is %d x %d\n", drawnPath.c_str(), drawn.width, drawn.height,
                 referencePath.c_str(), reference.width, reference.height);
  else
    std::fprintf(stderr, "%s: %d pixels changed (at most %d may), within x %d..%d, y %d..%d\n", drawnPath.c_str(),
                 changed, allowed, left, right, top, bottom);
  if (written)
    std::fprintf(stderr, "reference | drawn | changes in red: %s\n", differencePath.c_str());
  else
    std::fprintf(stderr, "brenmoor-picturediff: %s\n", error.c_str());
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--compact") return Compact(argv[2], argv[3]);
  if (argc == 4 || argc == 5) return Compare(argv[1], argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : defaultAllowed);
  std::fprintf(stderr,
               "usage: brenmoor-picturediff REFERENCE.png DRAWN.png DIFFERENCE.png [ALLOWED]\n"
               "       brenmoor-picturediff --compact IN.png OUT.png\n");
  return 2;
}
