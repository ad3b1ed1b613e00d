// Drawing: a draw state kept until changed (colour, alpha, blend, scale,
// rotation, font) applied to images, shapes and text.
#pragma once

#include <string>

struct Image;
struct Font;

enum class Blend { Alpha, Light };  // Light adds the colour: glows and hurt flashes

void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(Blend blend);
void SetScale(float x, float y);
void SetRotation(float degrees);
void ResetDrawState();  // white, alpha 1, alpha blending, scale 1, no rotation

// Draws one frame with the image's handle at (x, y), rotated and scaled about it.
void DrawImage(const Image* image, float x, float y, int frame = 0);
// Frames first .. first + count - 1 of a strip, side by side in one row of
// its picture, drawn as one picture: as if each frame i were drawn at
// x + i * frame width * scale. No rotation; frames of several rows are drawn
// one by one.
void DrawFrameRun(const Image* image, float x, float y, int first, int count);
void DrawRect(float x, float y, float width, float height);
void DrawOval(float x, float y, float width, float height);

void SetFont(const Font* font);
const Font* CurrentFont();
void DrawText(const std::string& text, float x, float y);  // UTF-8, top-left at (x, y)
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
