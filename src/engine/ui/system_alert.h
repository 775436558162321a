#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace potluck {

// A modal message over everything else, which outlasts scene loads. A later one covers an earlier one.
//   ShowAlert({.title = "No connection", .message = why, .buttons = {{"Retry", {this, &Login::Retry}}}});
struct SystemAlert {
  struct Choice {
    std::string label;
    Callback<> action = {};  // runs after the alert has closed
  };

  std::string title = {};
  std::string message = {};
  std::vector<Choice> buttons = {{"OK"}};
  bool cancelable = true;  // the back key closes it, choosing nothing
  Callback<> onCancel = {};
};

void ShowAlert(const SystemAlert& alert);
bool AnAlertIsShown();

}  // namespace potluck
