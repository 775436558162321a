#pragma once

#include <string>

#include "engine/core/core.h"
#include "online/backend/answers.h"
#include "online/backend/error.h"
#include "online/phone/social.h"

namespace potluck {

// The numbers are stored.
enum class Authtypes {
  None,
  Silent,
  UsernameAndPassword,
  EmailAndPassword,
  RegisterPlayFabAccount,
  Steam,
  Facebook,
  Google
};

// Logs in to the backend, links accounts, and remembers how this phone does so.
class PlayFabAuthService : public Referable {
 public:
  using OnSocialLogin = Callback<const phone::Social::LoginResult&>;

  static PlayFabAuthService& Instance();

  static inline PerDevice<std::string> PlayFabId;  // of the last login

  static inline StaticEvent<> OnDisplayAuthentication;  // credentials are needed
  static inline StaticEvent<const backend::LoginResult&> OnLoginSuccess;
  static inline StaticEvent<const backend::Error&> OnPlayFabError;
  static inline StaticEvent<> OnFacebookLoggedSucceed, OnFacebookLoggedFailed;  // at the social network
  static inline StaticEvent<> OnFacebookAuthSucceed, OnFacebookAuthFailed;      // this phone's move to that account
  static inline StaticEvent<> OnLinkFBSucceed, OnLinkFBFailed;

  // For the e-mail login and the registration.
  std::string Email;
  std::string Username;
  std::string Password;
  bool ForceLink = false;

  // Kept in the preferences.
  static Authtypes AuthType();
  static void SetAuthType(Authtypes type);
  static bool RememberMe();
  static void SetRememberMe(bool remember);
  static std::string RememberMeId();
  static void SetRememberMeId(const std::string& id);  // an empty one stores a new id
  static void ClearRememberMe();

  void Authenticate();  // in the stored way
  void Authenticate(Authtypes authType);
  void UnlinkSilentAuth();

  // The social network.
  void InitializeFacebook(bool doLogin, OnSocialLogin loginEvent = nullptr);
  void LoginWithFacebook();
  void LinkFacebook();

 private:
  // With a callback, which gets null for a failure, no event is raised.
  void SilentlyAuthenticate(Callback<const backend::LoginResult*> callback = nullptr);
  void AuthenticateEmailPassword();
  void AddAccountAndPassword();
  void AuthenticateFacebook();
  void LinkDeviceToFacebook();
  void OnFacebookLoggedIn(const phone::Social::LoginResult& result);
  void LinkRememberedId() const;

  OnSocialLogin fbLoginEvent;
  phone::Social::LoginResult loginResultCache;
};

}  // namespace potluck
