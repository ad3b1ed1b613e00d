/*
 * Encodes a canvas as an 8-bit RGB PNG through libpng. SavePng holds the file, the libpng structs
 * and the row buffer, while WriteRows makes the calls that may jump, so both outcomes reach the
 * same cleanup.
 */
#include "png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {
// libpng reports a failure by jumping back to the writer.
bool WriteRows(png_structp png, png_infop info, std::FILE* file, const Canvas& canvas, std::vector<png_byte>& row) {
  // A libpng error in a call below returns here with a nonzero value.
  if (setjmp(png_jmpbuf(png))) return false;
  png_init_io(png, file);
  // Rows left unfiltered: the painted rooms pack a little smaller so, and
  // the game unpacks them faster on entering a room.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width), static_cast<png_uint_32>(canvas.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < canvas.height; y++) {
    for (int x = 0; x < canvas.width; x++) {
      const Rgb& p = canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
      // Pixel x fills three bytes from 3x: x = 2 gives 6, 7 and 8.
      row[static_cast<size_t>(x) * 3] = p.r;
      row[static_cast<size_t>(x) * 3 + 1] = p.g;
      row[static_cast<size_t>(x) * 3 + 2] = p.b;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  return true;
}
}  // namespace

bool SavePng(const Canvas& canvas, const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Allocated outside WriteRows, so that a jump there skips no vector destructor.
  std::vector<png_byte> row(static_cast<size_t>(canvas.width) * 3);
  bool ok = info && WriteRows(png, info, file, canvas, row);
  png_destroy_write_struct(&png, &info);
  // fclose stands first so the file is closed even after a failed write; a failed last flush also
  // counts.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) error = "cannot write " + path;
  return ok;
}
