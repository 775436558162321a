#pragma once

#include <string>

#include "online/phone/stand_in.h"

namespace potluck::phone {

// The social network's login. The stand-in gets its access tokens from the backend, which hands them out only in
// development: anywhere else the login fails.
class Social : public StandIn {
 public:
  struct LoginResult {
    std::string error;  // empty on success
    std::string rawText;
  };

  static Social& Get() { return Of<Social>(); }

  void Initialize(Callback<> onDone);
  bool isInitialized() const { return initialized_; }
  void ActivateApp() const;

  void LogIn(Callback<const LoginResult&> onDone);
  bool isLoggedIn() const { return !accessToken_.empty(); }
  const std::string& userId() const { return userId_; }
  const std::string& accessToken() const { return accessToken_; }

  // Scripting. Without it, each installation has a user of its own.
  void ScriptUser(std::string userId);  // logs the present one out
  void ScriptFailure() { failNext_ = true; }

 private:
  bool initialized_ = false;
  bool failNext_ = false;
  std::string userId_;
  std::string accessToken_;
};

}  // namespace potluck::phone
