#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace potluck {

class Device;
class Painter;
class WindowPainter;

// A resizable portrait window. The mouse is the finger and Escape is the back key.
class Window {
 public:
  Window();
  Window(const Window&) = delete;
  ~Window();

  const std::string& problem() const { return problem_; }  // empty when it is open
  bool displayMissing() const { return displayMissing_; }
  Painter& painter() const;

  // Shows the device until the player or the game quits. `eachFrame` comes before each step, with its seconds.
  void Run(Device& device, const std::function<void(double)>& eachFrame = {});
  // One frame of it: the window's events, `beforeStep`, a step of the device by that many seconds, and the picture
  // unless the window is minimised. The device must be the current one.
  void ShowFrame(Device& device, double seconds, const std::function<void(double)>& beforeStep = {});

  Vec2 ToDesktop(Vec2 canvas) const;  // from the canvas to where on the desktop a pointer would be there
  // How many frames have put a new picture on the screen: a still one is shown once.
  int64_t framesDrawn() const { return framesDrawn_; }

 private:
  void Deliver(const SDL_Event& event, Device& device);
  void FitScreen();
  Vec2 ToCanvas(int x, int y) const;
  double EventTime(uint32_t timestamp) const;  // on the device's real clock
  bool Resting() const;                        // after this frame, until the next
  double FrameSeconds() const;                 // from the start of one frame to the next

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<WindowPainter> painter_;
  std::string problem_;
  bool displayMissing_ = false;
  float pixelsPerPoint_ = 1;
  int64_t framesShown_ = 0;
  int64_t framesDrawn_ = 0;
  // The same moment, the coming frame's, on the device's real clock and on the events' clock (milliseconds).
  double frameTime_ = 0;
  uint32_t frameTicks_ = 0;
  uint32_t lastInputTicks_ = 0;  // on the events' clock
  bool resting_ = false;         // from the last frame to the coming one
};

}  // namespace potluck
