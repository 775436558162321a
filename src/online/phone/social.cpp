/*
 * Logs a user in by a stored id, for which the backend issues an access token; the user counts as
 * logged in while that token is held.
 */
#include "online/phone/social.h"

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "online/backend/client.h"
#include "online/phone/guid.h"

namespace potluck::phone {
namespace {

constexpr char kUserKey[] = "SocialUser";

}  // namespace

void Social::Initialize(Callback<> onDone) {
  Later([this, onDone] {
    initialized_ = true;
    onDone();
  });
}

void Social::ActivateApp() const { Log::Info("The social network is a stand-in"); }

void Social::LogIn(Callback<const LoginResult&> onDone) {
  // Reading the flag also clears it, so one ScriptFailure fails one login.
  if (std::exchange(failNext_, false)) return Later([onDone] { onDone({"Cancelled", "The user gave up"}); });

  // The id is made at the first login and stored, so later logins are the same user.
  if (!Preferences::HasKey(kUserKey)) Preferences::SetString(kUserKey, NewGuid());
  const std::string user = Preferences::GetString(kUserKey);
  const auto onToken = [this, user, onDone](const backend::TokenResult& issued) {
    userId_ = user;
    accessToken_ = issued.token;
    onDone({"", "Logged in"});
  };
  const auto onError = [onDone](const backend::Error& error) { onDone({error.name, error.Report()}); };
  backend::Client::Get().Send(backend::IssueSocialToken{user}, onToken, onError);
}

void Social::ScriptUser(std::string userId) {
  // LogIn will find this key set and make no id of its own.
  Preferences::SetString(kUserKey, userId);
  userId_.clear();
  accessToken_.clear();
}

}  // namespace potluck::phone
