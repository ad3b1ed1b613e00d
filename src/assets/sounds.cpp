/*
 * Picks a channel for each sound request by its kind and turns a tile column into a stereo
 * position; effects are panned, music is not.
 */
#include "assets/sounds.h"

#include <algorithm>
#include <cmath>

#include "state/game_state.h"

SoundState sounds;

float ColumnPan(int column) {
  if (column == noColumn) return 0.0f;
  const float middle = (gridColumns - 1) / 2.0f;
  // With 17 columns the middle is 8, so column 4 gives (4 - 8) / 8 = -0.5.
  return std::clamp((static_cast<float>(column) - middle) / middle, -1.0f, 1.0f);
}

int ColumnOf(float x) { return std::clamp(static_cast<int>(std::floor(x / tileSize)), 0, gridColumns - 1); }

void PlaySound(const Sound* sound, float volume, const std::string& kind, int exclusive, int column) {
  if (kind == "musica") {
    // Stopped first, because the handle to the old track is replaced next.
    if (ChannelPlaying(sounds.musicChannel)) StopChannel(sounds.musicChannel);
    sounds.musicChannel = PlayOnNewChannel(sound, volume);
  } else if (kind == "som" && exclusive == 1) {
    if (ChannelPlaying(sounds.soundChannel2)) return;
    sounds.soundChannel2 = PlayOnNewChannel(sound, volume, ColumnPan(column));
  } else if (kind == "som") {
    sounds.soundChannel = PlayOnNewChannel(sound, volume, ColumnPan(column));
  }
}
