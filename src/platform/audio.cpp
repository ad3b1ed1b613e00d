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

#include "platform/files.h"
#include "platform/mix_limiter.h"
#include "platform/ogg_pages.h"

struct Sound {
  Mix_Chunk* chunk = nullptr;  // effects: decoded, in the mixer's own format
  Mix_Music* music = nullptr;  // music: streamed from its file
  // An effect not played yet: its file as it is stored (Ogg Vorbis), read
  // and checked but decoded only when it is first needed.
  std::string stored;
  Uint8* samples = nullptr;  // what chunk plays, when decoded here
  std::string musicBytes;    // the music's file, which its stream reads
  bool looping = false;
};

namespace {
constexpr int mixerChannels = 32;
constexpr int musicChannelId = -2;
// The mix is made in floating point, in stereo: sums above full scale stay
// whole until the limiter brings them down, and effects can be panned.
constexpr int outputRate = mixRate, outputChannels = 2;
constexpr Uint16 outputFormat = AUDIO_F32SYS;
// How far a sound at the edge of the screen falls on the far speaker
// (0 the same, 1 silent): the side is clear, the far ear still hears it.
constexpr float panDepth = 0.75f;
// Effects come thick and overlap freely, the music plays alone: each effect
// is mixed at this share of the music's gain, which keeps play about as
// loud as the title and leaves headroom for a pile-up of hits.
constexpr float effectGain = 0.5f;
bool audioOpen = false;
MixLimiter limiter;
unsigned nextSerial = 1;
unsigned musicSerial = 0;
std::vector<unsigned> channelSerial(mixerChannels, 0);

int MixVolume(float volume) {
  if (volume < 0) volume = 0;
  if (volume > 1) volume = 1;
  return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

void LimitOutput(void*, Uint8* stream, int bytes) {
  const int frames = bytes / static_cast<int>(sizeof(float) * outputChannels);
  LimitMix(limiter, reinterpret_cast<float*>(stream), frames, outputChannels);
}

// A centred sound plays at full level on both sides; off centre, the far
// side is turned down.
void Pan(int id, float pan) {
  pan = std::clamp(pan, -1.0f, 1.0f);
  const auto side = [](float away) {
    return static_cast<Uint8>(255.0f * (1.0f - panDepth * std::max(0.0f, away)) + 0.5f);
  };
  Mix_SetPanning(id, side(pan), side(-pan));
}
}  // namespace

void OpenAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_OGG);
  // The sound files are mono; each is heard from both speakers, or panned.
  if (Mix_OpenAudio(outputRate, outputFormat, outputChannels, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(mixerChannels);
  limiter = MixLimiter{};
  Mix_SetPostMix(LimitOutput, nullptr);
  audioOpen = true;
}

void CloseAudioDevice() {
  if (!audioOpen) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioOpen = false;
}

bool AudioAvailable() { return audioOpen; }

// Ogg Vorbis read from memory: the effects are kept as they are stored
// until their first use.
namespace {
struct StoredBytes {
  const std::string* bytes;
  size_t at = 0;
};

size_t ReadStored(void* out, size_t size, size_t count, void* source) {
  auto* from = static_cast<StoredBytes*>(source);
  const size_t left = from->bytes->size() - from->at;
  const size_t n = std::min(left, size * count);
  std::memcpy(out, from->bytes->data() + from->at, n);
  from->at += n;
  return size ? n / size : 0;
}

int SeekStored(void* source, ogg_int64_t offset, int whence) {
  auto* from = static_cast<StoredBytes*>(source);
  const long long size = static_cast<long long>(from->bytes->size());
  long long to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? static_cast<long long>(from->at) + offset : size + offset;
  if (to < 0 || to > size) return -1;
  from->at = static_cast<size_t>(to);
  return 0;
}

long TellStored(void* source) { return static_cast<long>(static_cast<StoredBytes*>(source)->at); }

const ov_callbacks storedCallbacks{ReadStored, SeekStored, nullptr, TellStored};

// What the Vorbis headers of a stored sound tell, read once when it loads.
struct VorbisFacts {
  long rate = 0;
  int channels = 0;
  double seconds = 0;
};

// Whether the stored file can be decoded straight into the mixer's format:
// Ogg Vorbis at the mixer's rate, mono or with the mixer's channels.
// Anything else goes to the mixer's own loader, which converts it at once.
bool PlayableAsStored(const VorbisFacts& facts) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || format != outputFormat) return false;
  return facts.rate == frequency && (facts.channels == 1 || facts.channels == channels);
}

// Decodes straight into the buffer the mixer plays; a mono file fills both
// sides.
bool DecodeStored(Sound* sound) {
  StoredBytes source{&sound->stored};
  OggVorbis_File file;
  if (ov_open_callbacks(&source, &file, nullptr, 0, storedCallbacks) != 0) return false;
  const vorbis_info* info = ov_info(&file, -1);
  const ogg_int64_t frames = ov_pcm_total(&file, -1);
  if (!info || frames <= 0) {
    ov_clear(&file);
    return false;
  }
  const int fileChannels = info->channels;
  const size_t size = static_cast<size_t>(frames) * outputChannels * sizeof(float);
  auto* samples = static_cast<float*>(SDL_malloc(size));
  size_t at = 0;  // frames written
  int section = 0;
  long got = 0;
  float** pcm = nullptr;
  while (samples && at < static_cast<size_t>(frames) &&
         (got = ov_read_float(&file, &pcm, static_cast<int>(std::min<size_t>(static_cast<size_t>(frames) - at, 4096)),
                              &section)) > 0) {
    for (long i = 0; i < got; i++, at++)
      for (int c = 0; c < outputChannels; c++) samples[at * outputChannels + c] = pcm[fileChannels == 1 ? 0 : c][i];
  }
  ov_clear(&file);
  if (!samples || got < 0 || at == 0) {
    SDL_free(samples);
    return false;
  }
  sound->samples = reinterpret_cast<Uint8*>(samples);
  sound->chunk = Mix_QuickLoad_RAW(sound->samples, static_cast<Uint32>(at * outputChannels * sizeof(float)));
  if (sound->chunk) Mix_VolumeChunk(sound->chunk, MixVolume(effectGain));
  std::string().swap(sound->stored);
  return sound->chunk != nullptr;
}
}  // namespace

void PrepareSound(const Sound* constSound) {
  // Decoding fills in the effect's samples; the sound stays the same sound.
  Sound* sound = const_cast<Sound*>(constSound);
  if (!audioOpen || !sound || sound->chunk || sound->music || sound->stored.empty()) return;
  if (!DecodeStored(sound)) std::string().swap(sound->stored);  // checked at load: cannot happen
}

// Only Ogg Vorbis files whole to their last page reach a decoder: a file of
// another kind would be tried by every reader the mixer has.
namespace {
// Far above the game's longest track (under a megabyte) and effect.
constexpr size_t mostMusicBytes = size_t{32} << 20, mostEffectBytes = size_t{8} << 20;
constexpr double mostMusicSeconds = 900, mostEffectSeconds = 120;

// The sound's rate, channels and length as Vorbis tells them, the length
// checked against what the game plays; empty when it is a sound of the game.
std::string VorbisProblem(const std::string& bytes, bool streamed, VorbisFacts& facts) {
  StoredBytes source{&bytes};
  OggVorbis_File file;
  if (ov_open_callbacks(&source, &file, nullptr, 0, storedCallbacks) != 0) return "it is no Vorbis sound";
  if (const vorbis_info* info = ov_info(&file, -1)) {
    facts.rate = info->rate;
    facts.channels = info->channels;
    facts.seconds = info->rate > 0 ? static_cast<double>(ov_pcm_total(&file, -1)) / info->rate : 0;
  }
  ov_clear(&file);
  const double most = streamed ? mostMusicSeconds : mostEffectSeconds;
  if (facts.seconds <= 0) return "it holds no sound";
  if (facts.seconds > most) return "it lasts longer than any sound of the game";
  return "";
}

// The file's bytes and what its headers tell, when it is a plain file
// holding a whole Ogg Vorbis sound.
bool ReadOggVorbis(const std::string& path, bool streamed, std::string& bytes, VorbisFacts& facts,
                   std::string& error) {
  const size_t most = streamed ? mostMusicBytes : mostEffectBytes;
  std::string why;
  if (!ReadWholeFile(path, bytes, most))
    why = "it is missing, not a plain file, or larger than " + std::to_string(most >> 20) + " MB";
  else if ((why = OggPagesProblem(bytes)).empty())
    why = VorbisProblem(bytes, streamed, facts);
  if (why.empty()) return true;
  error = "cannot read " + path + ": " + why;
  return false;
}
}  // namespace

Sound* LoadSound(const std::string& path, bool looping, bool streamed, std::string& error) {
  std::string bytes;
  VorbisFacts facts;
  if (!ReadOggVorbis(path, streamed, bytes, facts, error)) return nullptr;
  Sound* sound = new Sound;
  sound->looping = looping;
  if (!audioOpen) return sound;  // silent: nothing to decode for
  if (streamed) {
    sound->musicBytes = std::move(bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(sound->musicBytes.data(), static_cast<int>(sound->musicBytes.size()));
    sound->music = rw ? Mix_LoadMUSType_RW(rw, MUS_OGG, 1) : nullptr;
  } else if (PlayableAsStored(facts)) {
    sound->stored = std::move(bytes);
    return sound;
  } else {  // another rate or channel count: the mixer converts it at once
    // The mixer leaves its source open on some of its failures: the game
    // closes it itself.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    sound->chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (sound->chunk) Mix_VolumeChunk(sound->chunk, MixVolume(effectGain));
    if (rw) SDL_RWclose(rw);
  }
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
  // Reading and checking the files is spread over the machine's cores.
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
  SDL_free(sound->samples);
  delete sound;
}

Channel PlayOnNewChannel(const Sound* sound, float volume, float pan) {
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
  PrepareSound(sound);
  if (!sound->chunk) return channel;
  int id = Mix_GroupAvailable(-1);
  if (id < 0) id = Mix_GroupOldest(-1);
  if (id < 0) return channel;
  // Halting first ends the effects of the channel's last sound, so that the
  // panning set now is not taken back when the new sound starts.
  if (Mix_Playing(id)) Mix_HaltChannel(id);
  Mix_Volume(id, MixVolume(volume));
  Pan(id, pan);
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
