#pragma once

#include <cstdint>
#include <vector>

namespace potluck {

class Device;

// The machine's sound output. Without one it says so once, and the game runs silently.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  ~Speaker();

  void Feed(Device& device);  // once a frame

 private:
  uint32_t output_ = 0;
  std::vector<float> samples_;
};

}  // namespace potluck
