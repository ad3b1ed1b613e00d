#include "platform/sdl_context.h"

PlatformContext& Ctx() {
  static PlatformContext context;
  return context;
}

SDL_Rect ScreenPlacement(int outputWidth, int outputHeight) {
  const PlatformContext& c = Ctx();
  if (c.screenWidth == 0 || c.screenHeight == 0) return {0, 0, outputWidth, outputHeight};
  // The largest size with the screen's aspect that fits, centred.
  int width = outputWidth;
  int height = static_cast<int>(static_cast<long long>(outputWidth) * c.screenHeight / c.screenWidth);
  if (height > outputHeight) {
    height = outputHeight;
    width = static_cast<int>(static_cast<long long>(outputHeight) * c.screenWidth / c.screenHeight);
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
