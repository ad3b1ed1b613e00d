// The game's first-pass pictures: every file of the image table with its
// exact frame layout, each frame plainly labelled with its role and number.
#pragma once

#include <string>

#include "assets/image_table.h"
#include "canvas.h"

// The size of a single picture (frame strips take theirs from the table).
bool SinglePictureSize(const std::string& file, int& width, int& height);
Canvas DrawFirstPass(const ImageSpec& spec);
