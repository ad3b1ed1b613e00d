// The page arrows of the story, the quest panel and the help pages: they
// brighten under the pointer, click when pressed, turn the page when
// released over them.
#pragma once

// Draws the arrow at (drawX, drawY) scaled by scale (its handle is its
// centre) with the given rotation; the click box is (boxX, boxY) the size of
// the scaled picture. Returns 1 on the frame the page turns. A disabled arrow
// (a dialog covers the page) fades as if the pointer were elsewhere.
int PageArrow(int drawX, int drawY, int boxX, int boxY, float scale, float& alpha, int& held, float rotation,
              bool enabled = true);
