// The program that the page runs. The page calls these between frames, on its only thread; potluck.js holds the other
// half of each.
#include <cstdlib>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/ui/input_field.h"
#include "hosts/web/browser.h"
#include "hosts/web/test_driver.h"
#include "hosts/web/web_host.h"
#include "scenes/game.h"

#define POTLUCK_TO_PAGE(name) extern "C" __attribute__((export_name(#name)))

namespace potluck {
namespace {

// The one phone of this page, from potluck_start on. The page never ends it: a closed tab is a killed app.
struct Page {
  // A driven page plays the same game every run, as the desktop's driven window does.
  Page(std::string assets, std::string_view flags)
      : host(std::move(assets), HasText(flags, "verbose")),
        device(host,
               {.seed = HasText(flags, "drive") ? 1 : host.SecretBits(), .developmentBuild = HasText(flags, "dev")}),
        driver(HasText(flags, "drive") ? std::make_unique<TestDriver>() : nullptr) {}

  WebHost host;
  Device device;
  std::unique_ptr<TestDriver> driver;
  std::vector<float> channels;  // of sound: the left, then the right
};

Page* page = nullptr;

std::string_view Bytes(const char* text, int32_t length) {
  return text && length > 0 ? std::string_view(text, static_cast<size_t>(length)) : std::string_view();
}

// Input reaches the device between frames, as the current one.
template <class Act>
void Deliver(Act act) {
  if (!page) return;
  const Device::Scope scope(page->device);
  act();
}

}  // namespace
}  // namespace potluck

using namespace potluck;

// The runtime library's guard against overwritten stacks wants these two from the program.
extern "C" {
uintptr_t __stack_chk_guard = 0x5a17c0de;
[[noreturn]] void __stack_chk_fail() { Log::Fatal("The stack was overwritten"); }
}

// Memory for what the page hands over.
POTLUCK_TO_PAGE(potluck_alloc) char* Alloc(int32_t bytes) { return static_cast<char*>(std::malloc(size_t(bytes))); }
POTLUCK_TO_PAGE(potluck_free) void Free(char* block) { std::free(block); }

// Takes over the tar archive of the Assets folder, and shows the start-up scene at the next frame.
POTLUCK_TO_PAGE(potluck_start) void Start(char* assets, int32_t size) {
  if (page) return;
  std::string archive(Bytes(assets, size));
  std::free(assets);
  page = new Page(std::move(archive), browser::Info(browser::InfoText::Flags));
  const Device::Scope scope(page->device);
  scenes::StartGame();
}

// In pixels of the canvas; the insets are what notches and the system's bars cover.
POTLUCK_TO_PAGE(potluck_resize)
void Resize(float width, float height, float left, float top, float right, float bottom) {
  Deliver([&] { Screen::Resize({width, height}, {left, top, right, bottom}); });
}

// One frame. Answers 1 once the game has asked to quit, after which the page calls nothing more.
POTLUCK_TO_PAGE(potluck_frame) int32_t Frame(double seconds, int32_t draw) {
  if (!page) return 0;
  page->host.BeginFrame();
  page->device.Step(seconds, draw ? Device::Drawing::Draw : Device::Drawing::Skip);
  if (!page->device.quitRequested) return 0;
  page->device.Quit();
  return 1;
}

// The rate that the game wants to be drawn at, or 0 for as often as the screen can.
POTLUCK_TO_PAGE(potluck_frame_rate) int32_t FrameRate() { return page ? page->device.clock().targetFrameRate : 0; }

POTLUCK_TO_PAGE(potluck_focus) void Focus(int32_t focused) {
  if (page) page->device.SetFocus(focused != 0);
}

// A pointer's id is -1 for the mouse and counts from 0 for fingers; the kind is PointerInput::Kind's. The time is in
// seconds of the device's real clock, or below 0 when the page cannot tell it.
POTLUCK_TO_PAGE(potluck_pointer) void Pointer(int32_t kind, int32_t id, float x, float y, double time) {
  if (kind < 0 || kind > static_cast<int32_t>(PointerInput::Kind::Cancel)) return;
  Deliver([&] {
    const PointerInput input{static_cast<PointerInput::Kind>(kind), id, Screen::ToCanvas({x, y}), time};
    Input::Push(input);
    if (page->driver) page->driver->Arrived(input);
  });
}

// The keyboard kind (KeyboardKind's) that a tap at this place in pixels would open, or -1 for none.
POTLUCK_TO_PAGE(potluck_keyboard_at) int32_t KeyboardAt(float x, float y) {
  int32_t kind = -1;
  Deliver([&] {
    if (const auto keyboard = InputField::KeyboardForTapAt(Screen::ToCanvas({x, y})))
      kind = static_cast<int32_t>(*keyboard);
  });
  return kind;
}

// The key is Key's; a key that went down and up again between two frames is pressed all the same.
POTLUCK_TO_PAGE(potluck_key) void KeyChange(int32_t key, int32_t down) {
  if (key < 0 || key > static_cast<int32_t>(Key::Down)) return;
  Deliver([&] {
    Input::SetHeld(static_cast<Key>(key), down != 0);
    if (down) Input::PushKey(static_cast<Key>(key));
  });
}

POTLUCK_TO_PAGE(potluck_text) void Text(const char* text, int32_t length) {
  Deliver([&] { Input::PushText(Bytes(text, length)); });
}

POTLUCK_TO_PAGE(potluck_scroll) void Scroll(float notches) {
  Deliver([&] { Input::PushScroll(notches); });
}

// Radians a second around the screen's axes.
POTLUCK_TO_PAGE(potluck_tilt) void Tilt(float x, float y, float z) {
  Deliver([&] {
    page->host.NoticeGyroscope();
    Input::SetRotationRate({x, y, z});
  });
}

// The next frames of sound: all of the left channel's, then as many of the right's, valid until the next call. So
// the page copies each channel in one piece.
POTLUCK_TO_PAGE(potluck_sound) const float* Sound(int32_t frames) {
  if (!page || frames <= 0) return nullptr;
  const auto count = static_cast<size_t>(frames);
  page->channels.resize(count * 2);
  const std::span channels(page->channels);
  Audio::Pull(page->device, channels.first(count), channels.subspan(count));
  return page->channels.data();
}

// For a test that drives the page: each answers 1 for yes. Texts come back through hand_text.
// Before each frame: the test's player looks and moves its finger. The page times it apart from the game's frame.
POTLUCK_TO_PAGE(potluck_drive_act) void DriveAct(double seconds) {
  if (page && page->driver) Deliver([&] { page->driver->Act(seconds); });
}

POTLUCK_TO_PAGE(potluck_drive_tap) int32_t DriveTap(const char* target, int32_t length) {
  int32_t tapped = 0;
  if (page && page->driver) Deliver([&] { tapped = page->driver->Tap(Bytes(target, length)); });
  return tapped;
}

// The two targets are handed over as one text, "from\nto".
POTLUCK_TO_PAGE(potluck_drive_drag) int32_t DriveDrag(const char* targets, int32_t length) {
  int32_t dragged = 0;
  const std::string_view both = Bytes(targets, length);
  const size_t split = both.find('\n');
  if (!page || !page->driver || split == both.npos) return 0;
  Deliver([&] { dragged = page->driver->Drag(both.substr(0, split), both.substr(split + 1)); });
  return dragged;
}

// Hands "x,y" over, or nothing where the target cannot be touched.
POTLUCK_TO_PAGE(potluck_drive_place) void DrivePlace(const char* target, int32_t length) {
  if (!page || !page->driver) return;
  Deliver([&] {
    const auto place = page->driver->Place(Bytes(target, length));
    browser::HandText(place ? Format("{},{}", place->x, place->y) : "");
  });
}

POTLUCK_TO_PAGE(potluck_drive_cook) void DriveCook(float speed, float seconds) {
  if (page && page->driver) Deliver([&] { page->driver->Cook(speed, seconds); });
}

POTLUCK_TO_PAGE(potluck_drive_busy) int32_t DriveBusy() { return page && page->driver && page->driver->busy(); }

POTLUCK_TO_PAGE(potluck_drive_sees) int32_t DriveSees(const char* target, int32_t length) {
  int32_t seen = 0;
  if (page && page->driver) Deliver([&] { seen = page->driver->Sees(Bytes(target, length)); });
  return seen;
}

POTLUCK_TO_PAGE(potluck_drive_describe) void DriveDescribe() {
  if (page && page->driver) Deliver([&] { browser::HandText(page->driver->Describe()); });
}
