/*
 * A currency's change only sets finalValue; Update notices that it differs from initialValue and
 * starts a run. After the delay DoLerp moves the shown value on each frame, until FinishRun
 * settles all three values on one number, which keeps the next run from starting.
 */
#include "foundation/numbers/number_lerp.h"

#include "economy/currencies/currency.h"
#include "engine/ui/text.h"

namespace potluck {
namespace {

std::string WithoutBlanks(std::string text) {
  std::erase_if(text, [](char c) { return HasText(" \t\r\n", {&c, 1}); });
  return text;
}

// The first tag of the form "<letters=digits>", such as the one that shows the coin.
std::string_view SpriteTagIn(std::string_view text) {
  // In "<b><sprite=3>120" the first tag has no "=" and is passed over, and "<sprite=3>" is
  // returned. The result points into `text`, which must outlive it.
  for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    const size_t equals = text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ", open + 1);
    if (equals == text.npos || equals == open + 1 || text[equals] != '=') continue;
    const size_t close = text.find_first_not_of("0123456789", equals + 1);
    if (close != text.npos && close > equals + 1 && text[close] == '>') return text.substr(open, close + 1 - open);
  }
  return {};
}

}  // namespace

void NumberLerp::Awake() {
  if (!TMPtext) TMPtext = GetComponent<Text>();
  if (currency) {
    currency->OnAmountChanged.Add(this, &NumberLerp::Currency_OnAmountChanged);
    // With CustomUse no Reset follows on enabling, so the first amount is run to from
    // initialValue.
    Currency_OnAmountChanged(currency->amount);
  } else if (!CustomUse) {
    Log::Error("SCRIPTABLE NUMBER MISSING IN PUBLIC REFERENCE");
  }
}

void NumberLerp::OnEnable() {
  if (!CustomUse) Reset();
}

void NumberLerp::Currency_OnAmountChanged(float amount) { finalValue = currency ? currency->amount : amount; }
void NumberLerp::Reset() { SettleAt(currency ? currency->amount : lerpingValue); }

void NumberLerp::SettleAt(float value) {
  lerpingValue = finalValue = initialValue = value;
  SetTMPText(value);
  lerpTime = 0;
  isLerping = false;
}

void NumberLerp::Update() {
  if (isLerping) {
    waitTime += Time::Delta();
    if (waitTime < delay) return;
    // A change against lerpDirection takes no steps and ends here at once, though it has waited
    // for the delay too.
    MayStep() ? DoLerp() : FinishRun();
  }
  // Reached in the frame in which a run ends too, so a new finalValue set by endLerp starts the
  // next run straight away.
  if (isLerping || initialValue == finalValue) return;
  waitTime = 0;
  isLerping = true;
  Trace("StartLerp");
  startLerp();
}

bool NumberLerp::MayStep() const {
  if (lerpDirection == LerpDirection::Both) return true;
  return lerpDirection == LerpDirection::Up ? lerpingValue < finalValue : lerpingValue > finalValue;
}

void NumberLerp::DoLerp() {
  const bool followsGraph = lerpType == LerpType::Graph;
  // A Constant run from 0 to 40 at 0.025 a unit takes 1 second.
  lerpTime += Time::Delta() / (followsGraph ? duration : waitPerNum * std::abs(finalValue - initialValue));
  // Adding 0 turns a negative zero, which would show its sign, into a plain one.
  lerpingValue = std::trunc(Lerp(initialValue, finalValue, followsGraph ? graph.Evaluate(lerpTime) : lerpTime)) + 0.f;
  Trace("OnLerping");

  eventFQholder += std::abs(lerpingValue - lastFrameValue);
  // With a frequency of 10, moves of 4, 5 and 3 add up to 12 and raise the hook; the sum then
  // restarts at 0, not 2.
  if (eventFQholder >= eventsFrequency) {
    // The exchange also resets the sum. It runs with debugMode off too, because the argument is
    // evaluated before Trace is entered.
    Trace(Format("OnTrigger {}", std::exchange(eventFQholder, 0.f)));
    onLerping();
  }
  SetTMPText(lerpingValue);
  if (lerpingValue == finalValue) FinishRun();
  lastFrameValue = lerpingValue;
}

void NumberLerp::FinishRun() {
  // Without a currency Reset settles on lerpingValue, so the target has to be there first.
  lerpingValue = finalValue;
  Reset();
  Trace("EndLerp");
  endLerp();
}

void NumberLerp::SetTMPText(float value) {
  if (!TMPtext) return;
  // The tag points into the temporary string, which lives until the end of this statement, so it
  // must not be kept in a variable.
  TMPtext->text = Format("{}{}{:.7G}{}", SpriteTagIn(WithoutBlanks(TMPtext->text)), prefix, value, suffix);
}

void NumberLerp::ReadTMP() {
  if (!TMPtext) return;
  const std::string text = WithoutBlanks(TMPtext->text);
  const std::string_view tag = SpriteTagIn(text);
  // Text that is no whole number leaves initialValue as it was.
  if (const auto number = ParseInt(tag.empty() ? text : Replace(text, tag, ""))) initialValue = *number;
}

void NumberLerp::Trace(std::string_view line) const {
  if (debugMode) Log::Info(line);
}

}  // namespace potluck
