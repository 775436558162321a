#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace potluck {

// Shows the chosen option, and a list of them all when tapped.
class Dropdown : public Control {
 public:
  std::vector<std::string> options;
  int value = 0;  // assigning it tells nobody
  Ref<Text> caption;
  HookOf<int> onValueChanged;

  void SetValue(int index);

 private:
  void OnTap() override;
  void OnDisable() override;
  void Update() override;
  void BuildList(Object& root);
  void Choose(int index);
  void CloseList();

  Ref<Object> list_;
};

}  // namespace potluck
