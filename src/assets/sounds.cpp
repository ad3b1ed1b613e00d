/*
 * Sends a sound to one of three channels by its kind; a kind other than "musica" or "som" plays
 * nothing and leaves the channels alone.
 */
#include "assets/sounds.h"

SoundState sounds;

void PlaySound(const Sound* sound, float volume, const std::string& kind, int exclusive) {
  if (kind == "musica") {
    if (ChannelPlaying(sounds.musicChannel)) StopChannel(sounds.musicChannel);
    sounds.musicChannel = PlayOnNewChannel(sound, volume);
  } else if (kind == "som" && exclusive == 1) {
    if (ChannelPlaying(sounds.soundChannel2)) return;
    sounds.soundChannel2 = PlayOnNewChannel(sound, volume);
  } else if (kind == "som") {
    sounds.soundChannel = PlayOnNewChannel(sound, volume);
  }
}
