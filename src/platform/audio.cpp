#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstring>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

struct Sound {
  Mix_Chunk* chunk = nullptr;  // effects: decoded once
  Mix_Music* music = nullptr;  // music: streamed from its file
  std::vector<Uint8> samples;  // what chunk plays, when decoded here
  bool looping = false;
};

namespace {
constexpr int mixerChannels = 32;
constexpr int musicChannelId = -2;
bool audioOpen = false;
unsigned nextSerial = 1;
unsigned musicSerial = 0;
std::vector<unsigned> channelSerial(mixerChannels, 0);

int MixVolume(float volume) {
  if (volume < 0) volume = 0;
  if (volume > 1) volume = 1;
  return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

void OpenAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(mixerChannels);
  audioOpen = true;
}

void CloseAudioDevice() {
  if (!audioOpen) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioOpen = false;
}

bool AudioAvailable() { return audioOpen; }

// Ogg Vorbis effects at the mixer's own rate are decoded here: libvorbisfile
// can run on several threads at once, and the samples need no conversion
// beyond spreading one channel over two. Anything else goes to the mixer.
static bool DecodeVorbis(const std::string& path, std::vector<Uint8>& out) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_S16SYS || channels < 1 || channels > 2)
    return false;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return false;
  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->rate != frequency || info->channels < 1 || info->channels > 2) {
    ov_clear(&file);
    return false;
  }
  const int fileChannels = info->channels;
  std::vector<int16_t> decoded;
  char buffer[32768];
  int section = 0;
  long got;
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  while ((got = ov_read(&file, buffer, sizeof buffer, bigEndian, 2, 1, &section)) > 0) {
    const int16_t* samples = reinterpret_cast<const int16_t*>(buffer);
    decoded.insert(decoded.end(), samples, samples + got / 2);
  }
  ov_clear(&file);
  if (got < 0) return false;
  const size_t frames = decoded.size() / static_cast<size_t>(fileChannels);
  std::vector<int16_t> mixed(frames * static_cast<size_t>(channels));
  for (size_t f = 0; f < frames; f++)
    for (int c = 0; c < channels; c++)
      mixed[f * channels + c] = fileChannels == channels ? decoded[f * channels + c]
                              : fileChannels == 1         ? decoded[f]
                                                          : static_cast<int16_t>((decoded[f * 2] + decoded[f * 2 + 1]) / 2);
  out.resize(mixed.size() * 2);
  if (!mixed.empty()) std::memcpy(out.data(), mixed.data(), out.size());  // a damaged file may hold no sample
  return true;
}

Sound* LoadSound(const std::string& path, bool looping, bool streamed, std::string& error) {
  Sound* sound = new Sound;
  sound->looping = looping;
  if (!audioOpen) return sound;  // silent: nothing to decode for
  if (streamed)
    sound->music = Mix_LoadMUS(path.c_str());
  else if (DecodeVorbis(path, sound->samples))
    sound->chunk = Mix_QuickLoad_RAW(sound->samples.data(), static_cast<Uint32>(sound->samples.size()));
  else
    sound->chunk = Mix_LoadWAV(path.c_str());
  if (!sound->music && !sound->chunk) {
    error = std::string("cannot read ") + path + ": " + Mix_GetError();
    delete sound;
    return nullptr;
  }
  return sound;
}

std::vector<Sound*> LoadSoundBatch(const std::vector<SoundRequest>& requests, std::vector<std::string>& errors) {
  std::vector<Sound*> loaded(requests.size(), nullptr);
  errors.assign(requests.size(), "");
  // Decoding is spread over the machine's cores; each sound is decoded whole
  // by one thread.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < requests.size(); i = next++)
      loaded[i] = LoadSound(requests[i].path, requests[i].looping, requests[i].streamed, errors[i]);
  };
  const unsigned helpers = std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1);
  std::vector<std::thread> threads;
  // SDL keeps a helper's error text until the thread cleans up after itself.
  auto helper = [&] {
    work();
    SDL_TLSCleanup();
  };
  for (unsigned t = 0; t < helpers; t++) threads.emplace_back(helper);
  work();
  for (auto& thread : threads) thread.join();
  return loaded;
}

void FreeSound(Sound* sound) {
  if (!sound) return;
  if (sound->chunk) Mix_FreeChunk(sound->chunk);
  if (sound->music) Mix_FreeMusic(sound->music);
  delete sound;
}

Channel PlayOnNewChannel(const Sound* sound, float volume) {
  Channel channel;
  if (!audioOpen || !sound) return channel;
  if (sound->music) {
    Mix_HaltMusic();
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(sound->music, sound->looping ? -1 : 1) != 0) return channel;
    channel.id = musicChannelId;
    channel.music = true;
    channel.serial = musicSerial = nextSerial++;
    return channel;
  }
  if (!sound->chunk) return channel;
  int id = Mix_GroupAvailable(-1);
  if (id < 0) id = Mix_GroupOldest(-1);
  if (id < 0) return channel;
  Mix_Volume(id, MixVolume(volume));
  if (Mix_PlayChannel(id, sound->chunk, sound->looping ? -1 : 0) < 0) return channel;
  channel.id = id;
  channel.serial = channelSerial[static_cast<size_t>(id)] = nextSerial++;
  return channel;
}

// A channel handle is stale once its mixer channel or the music stream was
// given to another sound.
static bool Current(const Channel& channel) {
  if (!audioOpen || channel.id == -1) return false;
  if (channel.music) return channel.serial == musicSerial;
  return channel.id >= 0 && channel.id < mixerChannels && channelSerial[static_cast<size_t>(channel.id)] == channel.serial;
}

void SetChannelVolume(const Channel& channel, float volume) {
  if (!Current(channel)) return;
  if (channel.music)
    Mix_VolumeMusic(MixVolume(volume));
  else
    Mix_Volume(channel.id, MixVolume(volume));
}

float ChannelVolume(const Channel& channel) {
  if (!Current(channel)) return 0.0f;
  const int volume = channel.music ? Mix_VolumeMusic(-1) : Mix_Volume(channel.id, -1);
  return static_cast<float>(volume) / MIX_MAX_VOLUME;
}

bool ChannelPlaying(const Channel& channel) {
  if (!Current(channel)) return false;
  return channel.music ? Mix_PlayingMusic() != 0 : Mix_Playing(channel.id) != 0;
}

void StopChannel(const Channel& channel) {
  if (!Current(channel)) return;
  if (channel.music)
    Mix_HaltMusic();
  else
    Mix_HaltChannel(channel.id);
}

void PauseChannel(const Channel& channel) {
  if (!Current(channel)) return;
  if (channel.music)
    Mix_PauseMusic();
  else
    Mix_Pause(channel.id);
}

void ResumeChannel(const Channel& channel) {
  if (!Current(channel)) return;
  if (channel.music)
    Mix_ResumeMusic();
  else
    Mix_Resume(channel.id);
}

void PauseAllChannels() {
  if (!audioOpen) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void ResumeAllChannels() {
  if (!audioOpen) return;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

void StopAllChannels() {
  if (!audioOpen) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}
