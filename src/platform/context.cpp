#include "platform/sdl_context.h"

#include <algorithm>

PlatformContext& Ctx() {
  static PlatformContext context;
  return context;
}

SDL_Rect ScreenPlacement(int outputWidth, int outputHeight) {
  const PlatformContext& c = Ctx();
  if (c.screenWidth == 0 || c.screenHeight == 0) return {0, 0, outputWidth, outputHeight};
  // Pixel art stays crisp at a whole scale: the largest that fits, with
  // black borders around it. A window smaller than the screen gets the
  // largest size of the screen's shape instead.
  const int scale = std::min(outputWidth / c.screenWidth, outputHeight / c.screenHeight);
  int width = c.screenWidth * scale, height = c.screenHeight * scale;
  if (scale < 1) {
    width = outputWidth;
    height = static_cast<int>(static_cast<long long>(outputWidth) * c.screenHeight / c.screenWidth);
    if (height > outputHeight) {
      height = outputHeight;
      width = static_cast<int>(static_cast<long long>(outputHeight) * c.screenWidth / c.screenHeight);
    }
  }
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

SDL_BlendMode CurrentBlendMode() {
  return Ctx().blend == Blend::Light ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool DrawsPlainly(bool opaque) {
  const PlatformContext& c = Ctx();
  return opaque && c.alpha >= 1.0f && c.blend != Blend::Light;
}

void ApplyBlend(SDL_Texture* texture, bool opaque, bool untinted) {
  const PlatformContext& c = Ctx();
  float a = c.alpha < 0 ? 0 : (c.alpha > 1 ? 1 : c.alpha);
  SDL_SetTextureBlendMode(texture, DrawsPlainly(opaque) ? SDL_BLENDMODE_NONE : CurrentBlendMode());
  if (untinted)
    SDL_SetTextureColorMod(texture, 255, 255, 255);
  else
    SDL_SetTextureColorMod(texture, c.red, c.green, c.blue);
  SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(a * 255.0f + 0.5f));
}
