#include "platform/ogg_pages.h"

#include <array>

// The check sum of an Ogg page (polynomial 0x04c11db7, not reflected).
uint32_t OggPageChecksum(const unsigned char* page, size_t size) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; i++) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; k++) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  uint32_t crc = 0;
  for (size_t i = 0; i < size; i++) {
    const unsigned char byte = i >= 22 && i < 26 ? 0 : page[i];  // the page's own check sum counts as zeros
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xff];
  }
  return crc;
}

// Whether the bytes are Ogg pages from the first to the end of the stream,
// each whole and matching its check sum: a file cut short or changed is not.
std::string OggPagesProblem(const std::string& bytes) {
  const auto* file = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t at = 0;
  bool ended = false;
  while (at < bytes.size()) {
    if (ended) return "it goes on after the end of its sound";
    if (bytes.size() - at < 27 || bytes.compare(at, 4, "OggS") != 0 || file[at + 4] != 0)
      return at == 0 ? "it is not an Ogg Vorbis sound" : "it is damaged: a page of its sound is not one";
    const size_t segments = file[at + 26];
    if (bytes.size() - at < 27 + segments) return "it is cut short";
    size_t size = 27 + segments;
    for (size_t k = 0; k < segments; k++) size += file[at + 27 + k];
    if (bytes.size() - at < size) return "it is cut short";
    const uint32_t stored = static_cast<uint32_t>(file[at + 22]) | static_cast<uint32_t>(file[at + 23]) << 8 |
                            static_cast<uint32_t>(file[at + 24]) << 16 | static_cast<uint32_t>(file[at + 25]) << 24;
    if (OggPageChecksum(file + at, size) != stored) return "it is damaged: a page does not match its check sum";
    ended = (file[at + 5] & 0x04) != 0;
    at += size;
  }
  return ended ? "" : "it is cut short: its sound has no end";
}

