// Images: pictures and frame strips from BMP or PNG files. Pixels of the mask
// colour (255, 0, 255) are transparent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Texture;

// A frame's smallest rectangle holding all its visible pixels, in the
// frame's own coordinates; empty (w 0) when nothing of it shows.
struct FrameBox {
  int x = 0, y = 0, w = 0, h = 0;
};

struct TintedCopy {
  SDL_Texture* texture = nullptr;
  // A picture drawn square by square keeps, instead, a tinted copy of each
  // run of squares that show.
  std::vector<SDL_Texture*> runs;
  uint8_t red = 255, green = 255, blue = 255;
};
constexpr size_t maxTintedCopies = 2;

struct Image {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;            // the whole picture
  int frameWidth = 0, frameHeight = 0;  // one frame
  int frames = 1, columns = 1;          // frames run left to right, then top to bottom
  float handleX = 0, handleY = 0;       // the point placed at the drawing position
  bool opaque = false;                  // no see-through pixel: drawn without blending when it can be
  // An opaque picture is kept in the window's own format, without alpha,
  // when the window has none: a plain copy onto the screen is then a copy
  // of memory, with no conversion of each pixel. Blended, the renderer
  // rounds such a picture otherwise than one with alpha, so blended draws
  // go through a copy with alpha made when it is first needed.
  bool withoutAlpha = false;
  SDL_Texture* withAlpha = nullptr;
  // A large picture drawn under a tint keeps a tinted copy of itself for
  // each of the last tints it was drawn under: the castle's dim rooms would
  // otherwise be tinted pixel by pixel every frame.
  std::vector<TintedCopy> tints;  // at most maxTintedCopies
  size_t nextTint = 0;            // the copy the next new tint takes once all are made
  // A large single picture with wide see-through areas (the play-area frame
  // around the room) is drawn square by square, skipping the empty squares.
  std::vector<bool> emptySquares;  // row by row, imageSquare pixels a side; none when not worth it
  int squareColumns = 0;
  // A strip of see-through frames drawn magnified (the blood over the view,
  // the mark of a blow) is scaled and blended only where it shows.
  std::vector<FrameBox> visibleBoxes;  // one a frame; none for whole, opaque or smoothed pictures
};

enum ImageFlags { imageMasked = 1, imageFiltered = 2 };
constexpr int imageSquare = 64;

// A whole picture when frameWidth is 0. Returns null with a reason in error
// when the file is missing, unreadable or too small for the frames asked for.
Image* LoadImage(const std::string& path, int frameWidth, int frameHeight, int frames,
                 int flags, std::string& error);
struct ImageRequest {
  std::string path;
  int frameWidth = 0, frameHeight = 0, frames = 1;
  int flags = 0;
};
// Loads many pictures at once, reading the files on several threads. Each
// request gets its image, or null with its reason in errors.
std::vector<Image*> LoadImages(const std::vector<ImageRequest>& requests, std::vector<std::string>& errors);
// The same in the background: helper threads read the files while the
// drawing thread goes on with its frames and, between them, makes drawable
// the pictures read so far (or waits for them all), in order. TakeImages
// is true once every picture is taken; FinishImageBatch takes the rest,
// hands over the images with their errors and frees the batch.
struct ImageBatch;
ImageBatch* StartImageBatch(const std::vector<ImageRequest>& requests);
bool TakeImages(ImageBatch* batch, bool wait);
std::vector<Image*> FinishImageBatch(ImageBatch* batch, std::vector<std::string>& errors);

// A new picture of the whole source, scaled to width x height.
Image* ScaledCopy(const Image* source, int width, int height);

void FreeImage(Image* image);
void MidHandleImage(Image* image);
int ImageWidth(const Image* image);   // of one frame
int ImageHeight(const Image* image);  // of one frame
