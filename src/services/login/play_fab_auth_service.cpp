/*
 * Keeps the chosen way to log in in the preferences and carries it out against the backend.
 * Authenticate reads the stored type and branches to the device, e-mail, registration or social
 * path; the requests are answered later, through callbacks that end in static events. The device,
 * e-mail and registration paths finish in Succeed or Fail, unless the device login was given a
 * callback of its own. The social network has its own chain: initialise, log in there, and then,
 * as separate calls, link the account or move the device to it.
 */
#include "services/login/play_fab_auth_service.h"

#include "engine/core/device.h"
#include "engine/core/preferences.h"
#include "online/backend/client.h"
#include "online/phone/guid.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using backend::Error;
using backend::LoginResult;

constexpr char kAuthTypeKey[] = "PlayFabAuthType";
constexpr char kRememberKey[] = "PlayFabLoginRemember";
constexpr char kRememberedIdKey[] = "PlayFabIdPassGuid";

const PerDevice<PlayFabAuthService> service;

backend::Client& Backend() { return backend::Client::Get(); }
phone::Social& Social() { return phone::Social::Get(); }

backend::DeviceIdentity ThisDevice() {
  return {App::System().deviceId, App::System().model, App::System().operatingSystem};
}

void Succeed(const LoginResult& result) {
  // Set before the event, since its listeners may read it: Authentication's request for a room
  // token ends in credentials made from this id.
  PlayFabAuthService::PlayFabId = result.playerId;
  PlayFabAuthService::OnLoginSuccess(result);
}

void Fail(const Error& error) { PlayFabAuthService::OnPlayFabError(error); }

void OnPlayfabFacebookAuthFailed(const Error& error) {
  Log::Error(error.Report());
  Fail(error);
  PlayFabAuthService::OnFacebookAuthFailed();
}

}  // namespace

PlayFabAuthService& PlayFabAuthService::Instance() { return *service; }

Authtypes PlayFabAuthService::AuthType() { return static_cast<Authtypes>(Preferences::GetInt(kAuthTypeKey)); }
void PlayFabAuthService::SetAuthType(Authtypes type) { Preferences::SetInt(kAuthTypeKey, static_cast<int>(type)); }
bool PlayFabAuthService::RememberMe() { return Preferences::GetInt(kRememberKey) != 0; }
void PlayFabAuthService::SetRememberMe(bool remember) { Preferences::SetInt(kRememberKey, remember); }
std::string PlayFabAuthService::RememberMeId() { return Preferences::GetString(kRememberedIdKey); }

void PlayFabAuthService::SetRememberMeId(const std::string& id) {
  // LinkRememberedId relies on this: it passes an empty id and reads the new one back.
  Preferences::SetString(kRememberedIdKey, id.empty() ? phone::NewGuid() : id);
}

void PlayFabAuthService::ClearRememberMe() {
  Preferences::DeleteKey(kRememberKey);
  Preferences::DeleteKey(kRememberedIdKey);
}

void PlayFabAuthService::Authenticate(Authtypes authType) {
  // The choice lasts: a later Authenticate without an argument takes the same way.
  SetAuthType(authType);
  Authenticate();
}

void PlayFabAuthService::Authenticate() {
  switch (AuthType()) {
    case Authtypes::None: return OnDisplayAuthentication();
    case Authtypes::Silent: return SilentlyAuthenticate();
    case Authtypes::EmailAndPassword: return AuthenticateEmailPassword();
    case Authtypes::RegisterPlayFabAccount: return AddAccountAndPassword();
    case Authtypes::Facebook: return AuthenticateFacebook();
    default: return;  // this game has no such login
  }
}

// ---- By device ----

void PlayFabAuthService::SilentlyAuthenticate(Callback<const LoginResult*> callback) {
  const backend::LoginWithDevice login{ThisDevice()};
  if (!callback) return Backend().Send(login, Succeed, Fail);

  const auto onAnswer = [callback](const LoginResult& result) {
    // The device's account need not be the one whose progress is loaded.
    if (*PlayFabId != result.playerId) LocalSaveLoad::AwaitMerge();
    PlayFabId = result.playerId;
    callback(&result);
  };
  Backend().Send(login, onAnswer, [callback](const Error& error) {
    callback(nullptr);
    Log::Error(error.Report());
  });
}

void PlayFabAuthService::UnlinkSilentAuth() {
  // The device logs in first, and the unlink request is sent from the callback, once that login
  // has been answered.
  SilentlyAuthenticate([] { Backend().Send(backend::UnlinkDevice{ThisDevice().id}); });
}

// ---- By e-mail address ----

void PlayFabAuthService::AuthenticateEmailPassword() {
  // A remembered id goes first: with one stored, Email and Password are not looked at.
  if (RememberMe() && !RememberMeId().empty()) {
    return Backend().Send(backend::LoginWithCustomId{RememberMeId()}, Succeed, Fail);
  }
  if (!RememberMe() && Email.empty() && Password.empty()) return OnDisplayAuthentication();

  const auto onAnswer = [this](const LoginResult& result) {
    // Links before the event, so the new id is already stored when the listeners run.
    if (RememberMe()) LinkRememberedId();
    Succeed(result);
  };
  Backend().Send(backend::LoginWithEmail{Email, Password}, {this, onAnswer}, [](const Error& error) {
    Log::Info("Error " + error.Report());
    Fail(error);
  });
}

void PlayFabAuthService::AddAccountAndPassword() {
  // The password is added to the account that the device login has just opened, so that login must
  // be answered first. It raises no event of its own with a callback, which is why a null answer
  // calls Fail here.
  SilentlyAuthenticate({this, [this](const LoginResult* login) {
                          if (!login)
                            return Fail({0, "", "UnknownError", 1039, "Silent Authentication by Device failed"});

                          // The answer is copied, because the pointer is only known to be good
                          // during this callback and onAdded runs after another round trip.
                          const auto onAdded = [this, result = *login] {
                            if (RememberMe()) LinkRememberedId();
                            SetAuthType(Authtypes::EmailAndPassword);
                            Succeed(result);
                          };
                          // Without a user name, the player id, which the device login has just
                          // supplied, serves as one.
                          const backend::AddUsernamePassword request{Username.empty() ? login->playerId : Username,
                                                                     Email, Password};
                          Backend().Send(request, {this, onAdded}, Fail);
                        }});
}

void PlayFabAuthService::LinkRememberedId() const {
  SetRememberMeId("");
  SetAuthType(Authtypes::EmailAndPassword);
  Backend().Send(backend::LinkCustomId{RememberMeId(), ForceLink});
}

// ---- Through the social network ----

void PlayFabAuthService::InitializeFacebook(bool doLogin, OnSocialLogin loginEvent) {
  // Replaces an earlier event that has not been used yet, also when this call brings none.
  fbLoginEvent = std::move(loginEvent);
  const Callback<> next = doLogin ? Callback<>{this, &PlayFabAuthService::LoginWithFacebook} : nullptr;
  Social().isInitialized() ? next() : Social().Initialize(next);
}

void PlayFabAuthService::LoginWithFacebook() {
  if (!Social().isInitialized()) {
    OnDisplayAuthentication();
    return Log::Warning("The social login is not initialised");
  }
  Log::Info("Logging in to the social network");
  Social().ActivateApp();
  // There is no new answer when the user is already logged in, so the last one kept is handed on.
  if (Social().isLoggedIn()) return OnFacebookLoggedIn(loginResultCache);
  Social().LogIn({this, &PlayFabAuthService::OnFacebookLoggedIn});
}

void PlayFabAuthService::OnFacebookLoggedIn(const phone::Social::LoginResult& result) {
  loginResultCache = result;
  if (!Social().isLoggedIn()) {
    OnFacebookLoggedFailed();
    return Log::Error("The social login failed: {}, {}", result.error, result.rawText);
  }
  Log::Info("Social user {}", Social().userId());
  // Emptied before it is called, so the event fires for one login only, and one that the handler
  // sets itself is kept.
  std::exchange(fbLoginEvent, nullptr)(result);
  OnFacebookLoggedSucceed();
}

void PlayFabAuthService::LinkFacebook() {
  if (!Social().isLoggedIn()) {
    OnLinkFBFailed();
    return Log::Info("Link fb failed");
  }
  Log::Info("Linking facebook");
  const auto onError = [](const Error& error) {
    OnLinkFBFailed();
    Fail(error);
  };
  Backend().Send(backend::LinkSocial{Social().accessToken(), true}, [] { OnLinkFBSucceed(); }, onError);
}

// This is no login of the game: it only moves the device to that account, which the next start then finds.
void PlayFabAuthService::AuthenticateFacebook() {
  if (!Social().isLoggedIn()) return OnFacebookAuthFailed();
  Backend().ForgetCredentials();
  // Neither PlayFabId nor OnLoginSuccess is touched here. The device is linked next, and only that
  // answer raises OnFacebookAuthSucceed.
  const auto onAnswer = [this](const LoginResult& result) {
    LocalSaveLoad::AwaitMerge();
    LinkDeviceToFacebook();
    Log::Info("The social user's account is {}", result.playerId);
  };
  Backend().Send(backend::LoginWithSocial{Social().accessToken()}, {this, onAnswer}, OnPlayfabFacebookAuthFailed);
}

void PlayFabAuthService::LinkDeviceToFacebook() {
  Backend().Send(backend::LinkDevice{ThisDevice(), true}, [] { OnFacebookAuthSucceed(); }, OnPlayfabFacebookAuthFailed);
}

}  // namespace potluck
