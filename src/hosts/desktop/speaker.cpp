#include "hosts/desktop/speaker.h"

#include <SDL.h>
#include <dlfcn.h>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace potluck {

constexpr int kChannels = 2;
constexpr int kFramesAhead = Audio::kSamplesPerSecond * 7 / 100;  // two frames of the slowest menus

namespace {

// The sound library that SDL loads prints each device it does not find, several lines on a machine without sound. It
// is one library in the process, so its printer, set here, is the one that SDL's use of it meets. What matters is
// said once, below.
void PrintNothing(const char*, int, const char*, int, const char*, ...) {}

void QuietSoundLibrary() {
  using Printer = void (*)(const char*, int, const char*, int, const char*, ...);
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // kept open, with the printer in it
  if (!library) return;
  if (auto* setPrinter = reinterpret_cast<int (*)(Printer)>(dlsym(library, "snd_lib_error_set_handler"))) {
    setPrinter(PrintNothing);
  }
}

}  // namespace

Speaker::Speaker() {
  QuietSoundLibrary();
  const SDL_AudioSpec wanted{
      .freq = Audio::kSamplesPerSecond, .format = AUDIO_F32SYS, .channels = kChannels, .samples = 512};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) output_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (output_ == 0) {
    Log::Info("There is no sound device, so the game is silent ({})", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(output_, 0);
}

Speaker::~Speaker() {
  if (output_ != 0) SDL_CloseAudioDevice(output_);
}

void Speaker::Feed(Device& device) {
  if (output_ == 0) return;
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(output_) / (kChannels * sizeof(float)));
  if (queued >= kFramesAhead) return;
  samples_.resize(static_cast<size_t>(kFramesAhead - queued) * kChannels);
  Audio::Pull(device, samples_);
  SDL_QueueAudio(output_, samples_.data(), static_cast<Uint32>(samples_.size() * sizeof(float)));
}

}  // namespace potluck
