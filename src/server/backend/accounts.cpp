// Logins, and the links that lead to an account.
#include <algorithm>

#include "engine/core/strings.h"
#include "server/backend/call.h"

namespace potluck::server {

using namespace backend;

namespace {

constexpr size_t kPlayerIdBytes = 8;
constexpr size_t kSecretBytes = 32;
constexpr size_t kApplicationIdLength = 36;
constexpr int kFreeWrongPasswords = 3;
constexpr int kLongestLockExponent = 10;  // 2^10 seconds
constexpr size_t kMostGuessersKept = 10'000;
constexpr size_t kMostAddressesKept = 10'000;  // that have made accounts lately

void Bind(Call& call, Credential kind, std::string_view secret, std::string_view player) {
  const int kindNumber = static_cast<int>(kind);
  call.db.Run("REPLACE INTO credentials (kind, digest, player) VALUES (?, ?, ?)", kindNumber, Secrets::Digest(secret),
              player);
  call.db.Run(
      "DELETE FROM credentials WHERE serial IN "
      "(SELECT serial FROM credentials WHERE player = ? AND kind = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
      player, kindNumber, call.backend.settings.maxCredentials);
}

LoginResult SignIn(Call& call, std::string player) {
  std::string ticket = call.backend.secrets.Draw(kSecretBytes);
  Bind(call, Credential::Ticket, ticket, player);
  call.player = player;
  return {std::move(player), std::move(ticket)};
}

// A network address makes a few accounts at once and one more every few minutes: a party of new phones behind one
// router is welcome, a client that makes thousands to fill the disk is not.
bool MayMakeAccount(Call& call) {
  if (call.from.empty()) return true;  // the transport knows no addresses, as in simulations
  const BackendSettings& settings = call.backend.settings;
  const auto refilled = [&](const NewAccounts& bucket) {
    return std::min(settings.newAccountsAtOnce,
                    bucket.left + (call.now - bucket.at).totalSeconds() / settings.secondsForEachNewAccount);
  };
  auto& all = call.backend.newAccounts;
  const std::string address(call.from);
  if (all.size() >= kMostAddressesKept && !all.contains(address)) {
    std::erase_if(all, [&](const auto& entry) { return refilled(entry.second) >= settings.newAccountsAtOnce; });
    if (all.size() >= kMostAddressesKept) all.erase(all.begin());
  }
  NewAccounts& bucket = all.try_emplace(address, NewAccounts{settings.newAccountsAtOnce, call.now}).first->second;
  bucket = {refilled(bucket), call.now};
  if (bucket.left < 1) return false;
  bucket.left -= 1;
  return true;
}

Outcome<LoginResult> SignInOrCreate(Call& call, Credential kind, std::string_view id) {
  if (!call.IsName(id)) return Invalid("The id is empty or too long");
  if (std::optional<std::string> player = HolderOf(call.db, kind, id)) return SignIn(call, std::move(*player));
  if (!MayMakeAccount(call)) {
    return Refusal(ErrorCode::ConnectionError, "Too many new accounts from this network address: try again later");
  }

  std::string player = call.backend.secrets.Draw(kPlayerIdBytes);
  call.db.Run("INSERT INTO accounts (player, created) VALUES (?, ?)", player, call.now.unixMilliseconds());
  Bind(call, kind, id, player);
  return SignIn(call, std::move(player));
}

Outcome<Done> Link(Call& call, Credential kind, std::string_view id, bool force) {
  if (!call.IsName(id)) return Invalid("The id is empty or too long");
  if (!force && HolderOf(call.db, kind, id).value_or(call.player) != call.player) {
    return Refusal(ErrorCode::AlreadyLinked, "Another account holds this id");
  }
  Bind(call, kind, id, call.player);
  return Done{};
}

std::optional<std::string> SocialUserOf(Call& call, std::string_view accessToken) {
  if (!call.backend.settings.development) return std::nullopt;
  return call.db.Text("SELECT social_user FROM social_tokens WHERE digest = ?", Secrets::Digest(accessToken));
}

Error UnknownAccessToken() { return Refusal(ErrorCode::InvalidCredentials, "Unknown access token"); }
// The same for an address that has no account and for a wrong password, so that nobody learns who plays here.
Error WrongLogin() { return Refusal(ErrorCode::InvalidCredentials, "Wrong e-mail address or password"); }

// Each wrong password beyond the first few doubles the wait for the next try.
void NoteWrongPassword(WrongPasswords& record, DateTime now) {
  const int excess = ++record.count - kFreeWrongPasswords;
  if (excess >= 0) record.lockedUntil = now.AddSeconds(1 << std::min(excess + 1, kLongestLockExponent));
}

// A guesser from ever new addresses must not grow the list without end: those whose lock is over go first.
WrongPasswords& GuessesOf(Call& call, const Guesser& guesser) {
  auto& all = call.backend.wrongPasswords;
  if (all.size() >= kMostGuessersKept && !all.contains(guesser)) {
    std::erase_if(all, [&](const auto& entry) { return entry.second.lockedUntil < call.now; });
    if (all.size() >= kMostGuessersKept) all.erase(all.begin());
  }
  return all[guesser];
}

// What a password is checked against where there is no account, so that the check takes as long as an account's.
const std::string& NoAccountHash(Call& call) {
  std::string& hash = call.backend.noAccountHash;
  if (hash.empty()) hash = call.backend.secrets.HashPassword(call.backend.secrets.Draw(kSecretBytes));
  return hash;
}

// The password work that this call asked for, done; or nothing while it is away, and the call is served again once it
// is back.
const PasswordWork* Worked(Call& call, PasswordWork asked) {
  const PasswordWork* had = call.work.get();
  if (had && had->done && had->makesHash == asked.makesHash && had->hash == asked.hash &&
      had->password == asked.password) {
    return had;
  }
  call.work = std::make_shared<PasswordWork>(std::move(asked));
  if (call.backend.passwordsAway) return nullptr;
  call.work->Do(call.backend.secrets);
  return call.work.get();
}

}  // namespace

void PasswordWork::Do(const Secrets& secrets) {
  if (makesHash) {
    made = secrets.HashPassword(password);
  } else {
    matches = Secrets::PasswordMatches(hash, password);
  }
  done = true;
}

std::optional<std::string> HolderOf(Database& db, Credential kind, std::string_view secret) {
  return db.Text("SELECT player FROM credentials WHERE kind = ? AND digest = ?", static_cast<int>(kind),
                 Secrets::Digest(secret));
}

std::string MultiplayerSecret(std::string_view applicationId, std::string_view token) {
  return Format("{}:{}:{}", applicationId.size(), applicationId, token);
}

Outcome<LoginResult> Serve(Call& call, const LoginWithDevice& request) {
  return SignInOrCreate(call, Credential::Device, request.device.id);
}

Outcome<LoginResult> Serve(Call& call, const LoginWithCustomId& request) {
  return SignInOrCreate(call, Credential::CustomId, request.customId);
}

Outcome<LoginResult> Serve(Call& call, const LoginWithEmail& request) {
  if (!call.IsName(request.email) || !call.IsName(request.password)) return WrongLogin();
  const std::optional<std::string> player = call.db.Text("SELECT player FROM accounts WHERE email = ?", request.email);
  // Without an account, and while the guesser's lock holds, the password is checked all the same: the answer and its
  // time are those of a wrong password, so that neither tells who plays here, nor that guessing is locked.
  const std::string hash =
      player ? call.db.Text("SELECT password_hash FROM accounts WHERE player = ?", *player).value_or("")
             : NoAccountHash(call);
  const PasswordWork* check = Worked(call, {.hash = hash, .password = request.password});
  if (!check) return WrongLogin();  // served again once checked

  const Guesser guesser{ToLower(request.email), std::string(call.from)};
  WrongPasswords& wrong = GuessesOf(call, guesser);
  if (call.now < wrong.lockedUntil) return WrongLogin();
  if (!player || !check->matches) {
    NoteWrongPassword(wrong, call.now);
    return WrongLogin();
  }
  call.backend.wrongPasswords.erase(guesser);
  return SignIn(call, *player);
}

Outcome<LoginResult> Serve(Call& call, const LoginWithSocial& request) {
  const std::optional<std::string> user = SocialUserOf(call, request.accessToken);
  if (!user) return UnknownAccessToken();
  const std::optional<std::string> player = HolderOf(call.db, Credential::Social, *user);
  if (!player) return Refusal(ErrorCode::AccountNotFound, "This social user is linked to no account");
  return SignIn(call, *player);
}

Outcome<TokenResult> Serve(Call& call, const IssueSocialToken& request) {
  if (!call.backend.settings.development) return Forbidden("This server has no social login");
  if (!call.IsName(request.userId)) return Invalid("The user id is empty or too long");
  std::string token = call.backend.secrets.Draw(kSecretBytes);
  call.db.Run("INSERT INTO social_tokens VALUES (?, ?)", Secrets::Digest(token), request.userId);
  return TokenResult{std::move(token)};
}

Outcome<TokenResult> Serve(Call& call, const GetMultiplayerToken& request) {
  if (request.applicationId.size() != kApplicationIdLength) return Invalid("An application id has 36 characters");
  std::string token = call.backend.secrets.Draw(kSecretBytes);
  Bind(call, Credential::MultiplayerToken, MultiplayerSecret(request.applicationId, token), call.player);
  return TokenResult{std::move(token)};
}

Outcome<Done> Serve(Call& call, const AddUsernamePassword& request) {
  if (!call.IsName(request.username) || !call.IsName(request.email) || !call.IsName(request.password)) {
    return Invalid("User name, e-mail address and password are all needed");
  }
  if (call.db.Int("SELECT 1 FROM accounts WHERE email = ? AND player <> ?", request.email, call.player)) {
    return Refusal(ErrorCode::AlreadyLinked, "Another account has this e-mail address");
  }
  const PasswordWork* hashing = Worked(call, {.makesHash = true, .password = request.password});
  if (!hashing) return Done{};  // served again once hashed
  if (hashing->made.empty()) return Refusal(ErrorCode::ConnectionError, "The server is out of memory");
  call.db.Run("UPDATE accounts SET username = ?, email = ?, password_hash = ? WHERE player = ?", request.username,
              request.email, hashing->made, call.player);
  return Done{};
}

Outcome<Done> Serve(Call& call, const LinkCustomId& request) {
  return Link(call, Credential::CustomId, request.customId, request.force);
}

Outcome<Done> Serve(Call& call, const LinkDevice& request) {
  return Link(call, Credential::Device, request.device.id, request.force);
}

Outcome<Done> Serve(Call& call, const UnlinkDevice& request) {
  if (HolderOf(call.db, Credential::Device, request.deviceId) != call.player) {
    return Refusal(ErrorCode::AccountNotFound, "This device is not linked to the account");
  }
  call.db.Run("DELETE FROM credentials WHERE kind = ? AND digest = ?", static_cast<int>(Credential::Device),
              Secrets::Digest(request.deviceId));
  return Done{};
}

Outcome<Done> Serve(Call& call, const LinkSocial& request) {
  const std::optional<std::string> user = SocialUserOf(call, request.accessToken);
  if (!user) return UnknownAccessToken();
  if (const std::optional<std::string> holder = HolderOf(call.db, Credential::Social, *user)) {
    WriteUserData(call.db, *holder, kSocialLinkedKey, std::nullopt);
  }
  WriteUserData(call.db, call.player, kSocialLinkedKey, "1");
  return Link(call, Credential::Social, *user, request.force);
}

Outcome<LinkageResult> Serve(Call& call, const IsFacebookLinkedToMe& request) {
  const std::optional<std::string> holder = HolderOf(call.db, Credential::Social, request.FacebookID);
  if (!holder) return LinkageResult{false, false, "Not linked"};
  const bool isMine = *holder == call.player;
  return LinkageResult{true, isMine, isMine ? "Linked to this account" : "Linked to another account"};
}

}  // namespace potluck::server
