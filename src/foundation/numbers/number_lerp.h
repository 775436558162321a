#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

class Currency;
class Text;

// A number on a text that runs to each new value: a currency's amount, or with CustomUse whatever code asks for.
// A run starts whenever finalValue differs from initialValue.
class NumberLerp : public Component {
 public:
  enum class LerpType { Constant, Graph };
  enum class LerpDirection { Up, Down, Both };

  virtual void Currency_OnAmountChanged(float amount);
  virtual void Reset();  // shows the current value at once and ends any run
  void ReadTMP();        // takes initialValue from the text

  // Set by the scene.
  bool CustomUse = false;
  bool debugMode = false;
  LerpType lerpType = LerpType::Constant;
  LerpDirection lerpDirection = LerpDirection::Up;  // a change the other way shows at once
  Currency* currency = nullptr;
  Ref<Text> TMPtext;  // by default the text on this object; a sprite tag in it is kept
  std::string prefix, suffix;
  float waitPerNum = 0.025f;  // seconds for each unit of a Constant run
  Curve graph;                // the progress of a Graph run; it must reach 1
  float duration = 0;         // seconds of a Graph run
  float delay = 0;            // seconds before each run
  float eventsFrequency = 0;  // units between two onLerping
  Hook startLerp, onLerping, endLerp;

  float initialValue = 0;
  float finalValue = 0;
  float lerpingValue = 0;  // what is shown
  bool isLerping = false;

 protected:
  void SettleAt(float value);

 private:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  bool MayStep() const;
  void DoLerp();
  void FinishRun();
  void SetTMPText(float value);
  void Trace(std::string_view line) const;

  float lastFrameValue = 0;
  float lerpTime = 0;  // 0 to 1
  float eventFQholder = 0;
  float waitTime = 0;
};

// The experience that is still needed for the next player level.
class ExperienceLerp : public NumberLerp {
 public:
  void Currency_OnAmountChanged(float) override { finalValue = StillNeeded(); }
  void Reset() override { SettleAt(StillNeeded()); }

 private:
  float StillNeeded() const;
};

}  // namespace potluck
