#pragma once

#include <cstddef>

#include "online/rooms/value.h"

namespace potluck::rooms {

// One frame of a view's streamed state. The same line writes it on the controlling client and reads it on the others:
//   void Serialize(rooms::Stream& stream) override { stream(score, lives); }
class Stream {
 public:
  enum class Direction { Write, Read };

  Stream(Direction direction, Values& values) : direction_(direction), values_(values) {}

  bool isReading() const { return direction_ == Direction::Read; }
  bool failed() const { return failed_; }  // a value was missing or of another type; no field after it was read

  template <class... Fields>
  void operator()(Fields&... fields) {
    (Transfer(fields), ...);
  }

 private:
  template <class Field>
  void Transfer(Field& field) {
    if (!isReading()) return values_.push_back(ToValue(field));
    if (failed_ || next_ == values_.size()) {
      failed_ = true;
      return;
    }
    failed_ = !FromValue(values_[next_], field);
    ++next_;
  }

  Direction direction_;
  Values& values_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

}  // namespace potluck::rooms
