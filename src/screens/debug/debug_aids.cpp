/*
 * Independent aids for testing and recording: an error log on screen, a login filler, two markers
 * that follow the pointer, and a logger. The two markers poll the input in each frame, while the
 * others act on calls or events. DebugSync and FingerDisplay each keep a single instance, but the
 * first keeps the newest copy and the second the oldest.
 */
#include "screens/debug/debug_aids.h"

#include <algorithm>
#include <optional>

#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/panels/ui_controller_hide_all.h"
#include "services/login/play_fab_auth_service.h"

namespace potluck {
namespace {

constexpr float kAfterLogin = 1;  // seconds

// Whether the first finger or the mouse is down after this frame's events, if they said: a quick tap presses and lifts
// in one frame on a slow phone.
std::optional<bool> PressedAfterFrame() {
  // Stays empty in a frame without a press or lift, so that the caller can keep its earlier state.
  // Later events overwrite earlier ones: down then up gives false, up then down gives true.
  std::optional<bool> pressed;
  for (const PointerInput& event : Input::PointerEvents()) {
    if (event.id > 0 || event.kind == PointerInput::Kind::Move) continue;
    pressed = event.kind == PointerInput::Kind::Down;
  }
  return pressed;
}

// Touches also count as held pointers, so an empty touch list is what leaves the mouse.
bool MouseHeld() { return Input::AnyPointerHeld() && Input::Touches().empty(); }

}  // namespace

// ---- DebugSync ----

void DebugSync::Awake() {
  // The older copy goes with its whole object, and the new one takes its place.
  if (DebugSync* older = instance; older && older != this) older->object().Destroy();
  instance = this;
}

void DebugSync::AddErrorLog(const std::string& log) {
  if (debugLogtext) debugLogtext->text += " - " + log + "\n";
}

void DebugSync::ClearLog() {
  if (debugLogtext) debugLogtext->text.clear();
}

// ---- QuarnQuickLogIn ----

void QuarnQuickLogIn::OnEnable() {
  if (tick) tick->SetActive(false);
  // Bound to this object, and removed by the same key in OnDisable, so that enabling again does
  // not leave two handlers.
  PlayFabAuthService::OnLoginSuccess.Add(this, [this](const backend::LoginResult&) { StartRoutine(AfterLogin()); });
}

void QuarnQuickLogIn::OnDisable() { PlayFabAuthService::OnLoginSuccess.Remove(this); }

Routine QuarnQuickLogIn::AfterLogin() { co_await Seconds(kAfterLogin); }

void QuarnQuickLogIn::QuickLogIn() {
  // Both fields are filled before the click, because the button's handler runs inside that call.
  if (emailInput) emailInput->SetText(email);
  if (pwInput) pwInput->SetText(pw);
  if (LoginButton) LoginButton->onClick();
}

// ---- TouchVisualiser ----

void TouchVisualiser::Update() {
  if (!touchVisual) return;
  // Without news the last state stands, so a finger held still keeps its marker.
  if (const std::optional<bool> pressed = PressedAfterFrame()) isTouching = *pressed;
  touchVisual->SetActive(isTouching);
  if (!isTouching) return;
  const std::vector<Touch>& touches = Input::Touches();
  touchVisual->SetPosition(touches.empty() ? Input::PointerPosition() : touches.front().position);
}

// ---- FingerDisplay ----

void FingerDisplay::Awake() {
  if (instance && instance.get() != this) return object().Destroy();
  instance = this;
  object().SurviveSceneLoads();
  // Both pictures start hidden, whichever is chosen; the first press shows one.
  for (Object* finger : {CenterPoint.get(), CenterPoint_2.get()}) HideAll(finger);
  if (App::IsDevelopmentBuild()) FingerVersionChange(2);
}

void FingerDisplay::FingerVersionChange(int number) {
  // Stored even when no instance exists yet, so that a later one starts with this choice. The
  // picture no longer chosen is hidden at once, and 0 hides both.
  FingerVersion = number;
  if (!instance) return;
  if (number != 1) instance->HideAll(instance->CenterPoint);
  if (number != 2) instance->HideAll(instance->CenterPoint_2);
}

Object* FingerDisplay::Chosen() const { return FingerVersion == 1 ? CenterPoint.get() : CenterPoint_2.get(); }

UI_Controller_Hide_All* FingerDisplay::GroupOf(const Object* finger) const {
  return finger ? finger->GetComponent<UI_Controller_Hide_All>() : nullptr;
}

void FingerDisplay::HideAll(const Object* finger) const {
  if (UI_Controller_Hide_All* group = GroupOf(finger)) group->CallAllChildHide();
}

void FingerDisplay::Update() {
  Object* finger = Chosen();
  // Version 0 needs its own test, because Chosen gives the second picture for it.
  if (!CenterPoint || FingerVersion == 0 || !finger) return;
  if (MouseHeld()) {
    const Vec2 at = Input::PointerPosition();
    const float middle = Screen::Canvas().center().x;
    Vec2& scale = finger->transform.localScale;
    // Mirrors the picture by screen half: with the middle at 540, a press at 300 gives -1 and one
    // at 800 gives 1. Exactly in the middle the last side stays.
    if (at.x != middle) scale.x = at.x < middle ? -1.f : 1.f;
    finger->SetPosition(at);
    // The exchange lets the panels show only in the first frame of a press; later frames just move
    // the picture.
    if (!std::exchange(wasHeld, true)) {
      if (UI_Controller_Hide_All* group = GroupOf(finger)) group->CallAllChildShow();
    }
  } else if (std::exchange(wasHeld, false)) {
    HideAll(finger);
  }
}

// ---- DebugScript ----

void DebugScript::OnEnable() {
  if (onEnable_onDisable) Log::Info("{} Enable!", debug_text);
}

void DebugScript::OnDisable() {
  if (onEnable_onDisable) Log::Info("{} Disable!", debug_text);
}

}  // namespace potluck
