// The item pictures: the item sheet (images/itens.bmp), the key sheet
// (images/chaves.bmp) and the mouse pointer (images/mouse.bmp), drawn from
// content/items.tsv: each row's `look` ("sword steel", "ring gold red") is
// painted into its iconFrame, and every weapon's pointerFrame shows a hand
// holding that weapon. Pointer frame 0 is the plain hand (its fingertip at
// the top-left pixel, where the mouse is), 39 the grabbing hand.
#pragma once

#include <string>

#include "assets/image_table.h"
#include "canvas.h"

bool IsItemPicture(const ImageSpec& spec);
// False with a message for an unreadable table or a look it cannot paint.
bool DrawItemPicture(const ImageSpec& spec, const std::string& contentDir, Canvas& out, std::string& error);
