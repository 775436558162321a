/*
 * StartCount turns the pace into one step, which CountBy adds on each frame after the pause. The
 * step keeps its size for the whole count.
 */
#include "foundation/numbers/number_count_up.h"

#include "engine/ui/text.h"

namespace potluck {
namespace {

constexpr float kPauseSeconds = 0.25f;

}  // namespace

void NumberCountUp::OnEnable() {
  if (ActivateOnEnabled) StartCount(method, startAmount, targetAmount, methodVar);
}

void NumberCountUp::Start() {
  if (ActivateOnStart) StartCount(method, startAmount, targetAmount, methodVar);
}

void NumberCountUp::StartCount(Method how, float start, float target, float pace) {
  currentAmount = start;
  targetAmount = target;
  // The step carries the direction: from 100 to 40, a speed of 30 and a duration of 2 both give
  // -30 a second.
  const float perSecond =
      how == Method::FixedSpeedPerSecond ? std::copysign(pace, target - start) : (target - start) / pace;
  const float step = perSecond * Time::Delta();
  // A step of 0 would never arrive, so nothing starts and the text stays.
  if (std::abs(step) > 0) StartRoutine(CountBy(step));
}

Routine NumberCountUp::CountBy(float step) {
  co_await Seconds(kPauseSeconds);
  while (step > 0 ? currentAmount < targetAmount : currentAmount > targetAmount) {
    Show();
    currentAmount += step;
    co_await NextFrame();
  }
  // The last step may pass the target, so the exact value is set before the final display.
  currentAmount = targetAmount;
  Show();
}

void NumberCountUp::Show() const {
  Text* label = GetComponent<Text>();
  if (!label) return;
  const std::string number = integar ? std::to_string(RoundToInt(currentAmount)) : Format("{:.7G}", currentAmount);
  label->text = unitInFront ? unit + number : number + unit;
}

}  // namespace potluck
