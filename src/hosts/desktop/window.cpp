#include "hosts/desktop/window.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>

#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "hosts/desktop/speaker.h"
#include "hosts/sdl/window_painter.h"

namespace potluck {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kFastestFrameRate = 120;             // where the screen itself sets no pace
constexpr uint32_t kRestAfterMilliseconds = 5000;  // untouched, before the game's resting frame rate applies
constexpr auto kLongestSoundWait = std::chrono::milliseconds(30);  // the speaker is fed at least this often
constexpr int kLargestHeapBlock = 128 << 10;
constexpr int kFramesBetweenTrims = 60;  // a second or so; a trim takes a third of a millisecond

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Back}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_SPACE, Key::Space}, {SDLK_LEFT, Key::Left},           {SDLK_RIGHT, Key::Right},  {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
};

// SDL falls back on drivers that show nothing, and its drivers print complaints of their own when they find no
// display, so one that the environment does not name is not tried.
bool NamesDisplay() {
#ifdef __linux__
  return SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
#else
  return true;
#endif
}
bool HasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Window() {
  // Every picture passes through buffers of a megabyte or more on its way to the renderer. Handed back to the system
  // as soon as they are freed, they leave no holes in the heap, which would otherwise keep growing with each page.
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL's software renderer would show its picture through a second renderer, which on a machine without a graphics
  // card is a software one too, drawing the whole window again each frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Rect desktop{0, 0, 1920, 1080};
  if (!NamesDisplay() || SDL_Init(SDL_INIT_VIDEO) != 0 || !HasDisplay()) {
    problem_ = "there is no display to open a window on";
    displayMissing_ = true;
    return;
  }
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = desktop.h * 9 / 10;
  window_ = SDL_CreateWindow("Potluck", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) {
    problem_ = Format("cannot open a window: {}", SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(window_, 180, 320);
  painter_ = std::make_unique<WindowPainter>(renderer_);
  problem_ = painter_->problem();
}

Window::~Window() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

Painter& Window::painter() const { return *painter_; }

void Window::Run(Device& device, const std::function<void(double)>& eachFrame) {
  const Device::Scope scope(device);
  Speaker speaker;
  for (auto lastFrame = SteadyClock::now(); !device.quitRequested;) {
    const auto now = SteadyClock::now();
    ShowFrame(device, std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count(), eachFrame);
    speaker.Feed(device);
    resting_ = Resting();

    // Sleeping, not spinning, to the next frame; an event ends the wait, so that a touch after a rest is answered in
    // the very next frame.
    const auto next =
        now + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(FrameSeconds()));
    for (auto wake = now; (wake = SteadyClock::now()) < next;) {
      const auto wait =
          std::chrono::ceil<std::chrono::milliseconds>(std::min(next - wake, SteadyClock::duration(kLongestSoundWait)));
      if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<int64_t>(wait.count(), 1))) == 1) break;
      speaker.Feed(device);
    }
  }
  device.Quit();
}

// A screen left untouched for a while, where nothing but ornaments' loops has moved since, is stepped at the game's
// resting rate, and its loops hold still.
bool Window::Resting() const {
  return Time::RestingFrameRate() > 0 && SDL_GetTicks() - lastInputTicks_ >= kRestAfterMilliseconds &&
         Time::SinceWoken() * 1000 >= kRestAfterMilliseconds;
}

double Window::FrameSeconds() const {
  const int rate = resting_                      ? Time::RestingFrameRate()
                   : Time::TargetFrameRate() > 0 ? Time::TargetFrameRate()
                                                 : kFastestFrameRate;
  return 1.0 / rate;
}

void Window::ShowFrame(Device& device, double seconds, const std::function<void(double)>& beforeStep) {
  FitScreen();
  frameTime_ = device.clock().realNow + seconds;
  frameTicks_ = SDL_GetTicks();
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Deliver(event, device);
  if (beforeStep) beforeStep(seconds);
  device.clock().resting = resting_;
  const bool shown = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) == 0;
  device.Step(seconds, shown ? Device::Drawing::Draw : Device::Drawing::Skip);
  if (shown && painter_->drewNew()) {
    SDL_RenderPresent(renderer_);
    ++framesDrawn_;
  }
  // Pages and kitchens free many small blocks among ones still in use, and the allocator gives back only the end of
  // its heap by itself; the free pages in between would stay with the game.
  if (++framesShown_ % kFramesBetweenTrims == 0) malloc_trim(0);
}

void Window::FitScreen() {
  int points = 0, width = 0, height = 0;
  SDL_GetWindowSize(window_, &points, nullptr);
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  pixelsPerPoint_ = float(width) / float(std::max(points, 1));
  Screen::Resize({float(width), float(height)});
}

Vec2 Window::ToDesktop(Vec2 canvas) const {
  int left = 0, top = 0;
  SDL_GetWindowPosition(window_, &left, &top);
  return Screen::ToPixel(canvas) / pixelsPerPoint_ + Vec2{float(left), float(top)};
}

Vec2 Window::ToCanvas(int x, int y) const { return Screen::ToCanvas(Vec2{float(x), float(y)} * pixelsPerPoint_); }

// An event's age tells its time, the two clocks having no other meeting point. The difference holds across the wrap of
// the milliseconds.
double Window::EventTime(uint32_t timestamp) const {
  return frameTime_ - static_cast<double>(static_cast<int32_t>(frameTicks_ - timestamp)) / 1000;
}

void Window::Deliver(const SDL_Event& event, Device& device) {
  using enum PointerInput::Kind;
  if (event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEWHEEL || event.type == SDL_TEXTINPUT ||
      event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_KEYDOWN ||
      event.type == SDL_KEYUP) {
    lastInputTicks_ = SDL_GetTicks();
  }
  switch (event.type) {
    case SDL_QUIT: device.quitRequested = true; break;
    case SDL_MOUSEMOTION:
      Input::Push({Move, kMousePointer, ToCanvas(event.motion.x, event.motion.y), EventTime(event.motion.timestamp)});
      break;
    case SDL_MOUSEWHEEL: Input::PushScroll(event.wheel.preciseY); break;
    case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::Push({event.button.state == SDL_PRESSED ? Down : Up, kMousePointer,
                   ToCanvas(event.button.x, event.button.y), EventTime(event.button.timestamp)});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      for (const auto& [code, key] : kKeys) {
        if (event.key.keysym.sym != code || event.key.repeat != 0) continue;
        Input::SetHeld(key, event.type == SDL_KEYDOWN);
        if (event.type == SDL_KEYDOWN) Input::PushKey(key);
      }
      break;
    case SDL_WINDOWEVENT:
      // As on a phone, the app loses focus by leaving the screen: two windows side by side both play on.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) device.SetFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) device.SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        painter_->PictureLost();
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: painter_->PictureLost(); break;
    default: break;
  }
}

}  // namespace potluck
