/*
 * The arrow is laid out afresh each frame from where its two targets stand now, so one call to
 * Point is enough even while they move.
 */
#include "kitchen/hints/action_assist_arrow.h"

namespace potluck {

void ActionAssistArrow::Point(Object* fromTarget, Object* toTarget, float fromTargetOffset, float toTargetOffset) {
  _fromTarget = fromTarget;
  _toTarget = toTarget;
  _fromTargetOffset = fromTargetOffset;
  _toTargetOffset = toTargetOffset;
}

void ActionAssistArrow::Update() {
  _arrow->SetActive(isPointing());
  if (!isPointing()) return;

  const Vec2 from = _fromTarget->worldRect().center();
  const Vec2 span = _toTarget->worldRect().center() - from;
  // The picture points up, so the angle is measured from there: a span of (10, 0) gives atan2(-10,
  // 0), or -90 degrees, a turn to the right.
  _arrow->transform.rotation = std::atan2(-span.x, span.y) / kRadiansPerDegree;
  _arrow->SetPosition(from + span.normalized() * _fromTargetOffset);
  SetLength(std::max(span.magnitude() - _fromTargetOffset - _toTargetOffset, 0.f));
}

void ActionAssistArrow::SetLength(float length) { _arrow->SetSize({_arrow->size().x, length}); }

void ActionAssistArrow_v2::SetLength(float length) {
  _arrowDots->SetSize({_arrowDots->size().x, std::max(length - _headOffset, 0.f)});
  _arrowHead->SetLocalPosition({0, length});
}

void ArrowDotsAnimation::Update() {
  // After a whole spacing each dot stands where its neighbour was, so the wrap is not seen.
  phase = std::fmod(phase + _speed * Time::Delta(), spacing);
  float along = phase;
  for (Object* dot : object().children()) {
    dot->SetActive(along <= object().size().y);
    dot->SetLocalPosition({0, along});
    along += spacing;
  }
}

}  // namespace potluck
