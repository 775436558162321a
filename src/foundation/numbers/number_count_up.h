#pragma once

#include <string>

#include "engine/core/core.h"

namespace potluck {

// Counts the text on its object from one number to another, after a short pause.
class NumberCountUp : public Component {
 public:
  enum class Method { FixedDurationInSeconds, FixedSpeedPerSecond };

  // `pace` is the seconds of the count, or its units a second.
  void StartCount(Method how, float start, float target, float pace);

  // Set by the scene.
  float startAmount = 0;
  float targetAmount = 0;
  Method method = Method::FixedDurationInSeconds;
  float methodVar = 0;
  std::string unit;
  bool unitInFront = false;
  bool integar = true;  // shows a whole number
  bool ActivateOnEnabled = true;
  bool ActivateOnStart = false;

  float currentAmount = 0;

 private:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override { currentAmount = 0; }
  Routine CountBy(float step);
  void Show() const;
};

}  // namespace potluck
