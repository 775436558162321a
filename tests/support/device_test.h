#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/core.h"
#include "engine/core/device.h"
#include "hosts/native/memory_host.h"

namespace potluck {

// One bare device that is current for the whole test: no scenes, no server, and no assets until the test gives some.
class DeviceTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void UseShippedAssets();

  void Step(int frames = 1);
  void Wait(double seconds);

  Object& NewObject(std::string name = "Object", Object* parent = nullptr);

  // A component on a new object. `prepare` fills its fields before it wakes.
  template <class T>
  T& Spawn(const std::function<void(T&)>& prepare = nullptr, Object* parent = nullptr) {
    const auto build = [&](Object& root) {
      T& component = root.AddComponent<T>();
      if (prepare) prepare(component);
    };
    return *BuildObject("Object", parent, build).template GetComponent<T>();
  }

  bool Logged(std::string_view piece) const;
  std::vector<std::string> LoggedErrors() const;

  MemoryHost host;
  Device device{host, {.seed = 1}};
  Device::Scope scope{device};
};

}  // namespace potluck
