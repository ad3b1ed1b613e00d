// The pages of an Ogg stream, as the sound files are stored: each page is
// checked whole before any decoder reads the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The check sum of a page of that size (polynomial 0x04c11db7, not
// reflected), its own check sum field counted as zeros.
uint32_t OggPageChecksum(const unsigned char* page, size_t size);

// Empty when the bytes are Ogg pages from the first to the end of the
// stream, each whole and matching its check sum; otherwise what is wrong
// (not Ogg, cut short, a page damaged, bytes after the end).
std::string OggPagesProblem(const std::string& bytes);
