#pragma once

#include <string>
#include <string_view>

#include "engine/core/core.h"

namespace potluck {

// Starts a mail in the phone's mail app.
class ClickOpenEmail : public Component {
 public:
  std::string email, subject, body;

  void SendEmail();
  void SendEmailWithUserID();  // replaces the subject

  static std::string ConvertEscapeURL(std::string_view text);
};

// Opens a link outside the game.
class ClickOpenURL : public Component {
 public:
  std::string url;

  void OpenURL();
};

}  // namespace potluck
