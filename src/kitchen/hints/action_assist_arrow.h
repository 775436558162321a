#pragma once

#include "engine/core/core.h"

namespace potluck {

// The arrow of a hint. It keeps reaching from one object to another, and is hidden while either is missing.
class ActionAssistArrow : public Component {
 public:
  // The offsets are the gaps left at both ends.
  void Point(Object* fromTarget, Object* toTarget, float fromTargetOffset, float toTargetOffset);
  bool isPointing() const { return _fromTarget && _toTarget; }

  Ref<Object> _arrow;  // set by the scene; it points up, with its pivot at the bottom

 private:
  void Update() override;
  virtual void SetLength(float length);

  Ref<Object> _fromTarget, _toTarget;
  float _fromTargetOffset = 0;
  float _toTargetOffset = 0;
};

// An arrow whose head keeps its size at the end of a dotted shaft.
class ActionAssistArrow_v2 : public ActionAssistArrow {
 public:
  Ref<Object> _arrowHead, _arrowDots;
  float _headOffset = 0;

 private:
  void SetLength(float length) override;
};

// Lets its children run up its height for ever, evenly spaced. Its pivot is at its bottom.
class ArrowDotsAnimation : public Component {
 public:
  float _speed = 100;  // units a second
  float spacing = 56;

 private:
  void Update() override;

  float phase = 0;
};

}  // namespace potluck
