// An account's profile and its user data, which is opaque text here.
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "server/backend/call.h"

namespace potluck::server {

using namespace backend;

namespace {

// Judges what the table holds now, so it must run after the writes in question. Only values count
// towards the bytes, not keys. The query yields one row even for a player without data, so a
// failed Next() means a failed query, which counts as not fitting.
bool UserDataFits(Call& call) {
  auto total = call.db.Query("SELECT count(*), sum(bytes) FROM user_data WHERE player = ?", call.player);
  const BackendSettings& settings = call.backend.settings;
  return total.Next() && total.Int(0) <= settings.maxUserDataKeys && total.Int(1) <= settings.maxUserDataBytes;
}

bool IsMasterOf(const Call& call, const std::string& roomName, const std::string& member) {
  // Without a roster lookup nobody counts as a master, and players can write only for themselves.
  if (!call.backend.findRoster) return false;
  const std::optional<RoomRoster> roster = call.backend.findRoster(roomName, call.player);
  return roster && roster->master == call.player && Contains(roster->members, member);
}

int64_t DataVersion(Call& call) {
  return call.db.Int("SELECT data_version FROM accounts WHERE player = ?", call.player).value_or(0);
}

}  // namespace

// Checks no limit itself: UpdateUserData calls UserDataFits once its last key is written. The
// bytes column must change along with the value, because UserDataFits adds up that column instead
// of measuring the texts.
void WriteUserData(Database& db, std::string_view player, std::string_view key, std::optional<std::string_view> value) {
  if (!value) return db.Run("DELETE FROM user_data WHERE player = ? AND key = ?", player, key);
  // A save sends every key, and most have not changed: those cost no write.
  db.Run(
      "INSERT INTO user_data VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE SET bytes = ?3, value = ?4 WHERE value <> "
      "?4",
      player, key, static_cast<int64_t>(value->size()), *value);
}

Outcome<AccountInfoResult> Serve(Call& call, const GetAccountInfo& request) {
  if (request.playerId != call.player) return Forbidden("That is another player's account");
  return AccountInfoResult{call.db.Int("SELECT created FROM accounts WHERE player = ?", call.player).value_or(0)};
}

Outcome<Done> Serve(Call& call, const SetDisplayName& request) {
  if (!call.IsName(request.displayName)) return Invalid("The name is empty or too long");
  call.db.Run("UPDATE accounts SET display_name = ? WHERE player = ?", request.displayName, call.player);
  return Done{};
}

Outcome<UserDataResult> Serve(Call& call, const GetUserData&) {
  UserDataResult result;
  // The client can send this back as `basedOn` with its next upload.
  result.version = DataVersion(call);
  for (auto rows = call.db.Query("SELECT key, value FROM user_data WHERE player = ?", call.player); rows.Next();) {
    result.data[rows.Text(0)].Value = rows.Text(1);
  }
  return result;
}

Outcome<UserDataVersion> Serve(Call& call, const UpdateUserData& request) {
  const int64_t version = DataVersion(call);
  // Keeps one device from overwriting another's save. If two devices both read version 7, the
  // first upload is stored as version 8, and the second, still based on 7, is refused. An upload
  // without `basedOn` skips the check.
  if (request.basedOn && *request.basedOn != version) {
    return Refusal(ErrorCode::StaleUpload,
                   Format("The upload is based on version {} of {}", *request.basedOn, version));
  }
  // Bounds the work before the first write. Keys sent as null count here too, although they only
  // delete.
  if (!request.data.IsObject() || std::ssize(request.data.members()) > call.backend.settings.maxUserDataKeys) {
    return Invalid("The data is no map, or has too many keys");
  }
  for (const auto& [key, value] : request.data.members()) {
    if (!call.IsName(key) || !(value.IsString() || value.IsNull())) return Invalid("User data maps keys to texts");
    // Null deletes the key, while an empty text keeps it with 0 bytes.
    WriteUserData(call.db, call.player, key,
                  value.IsNull() ? std::nullopt : std::optional<std::string_view>(value.AsString()));
  }
  // Checked after all keys, so that deletions make room for additions whatever their order: at a
  // limit of 10 keys, an upload that drops one and adds one still fits.
  if (!UserDataFits(call)) return Invalid("The account's data would be too large");
  // Goes up even when no value differed from the stored one.
  call.db.Run("UPDATE accounts SET data_version = ? WHERE player = ?", version + 1, call.player);
  return UserDataVersion{version + 1};
}

Outcome<Done> Serve(Call& call, const SetPlayerWasInGame& request) {
  // An empty name passes here, unlike with IsName.
  if (request.RoomName.size() > call.backend.settings.maxNameBytes) return Invalid("The room's name is too long");
  if (request.PlayFabId != call.player && !IsMasterOf(call, request.RoomName, request.PlayFabId)) {
    return Forbidden("Only a room's master may write for its members");
  }
  const WasInGame record{request.InRoom, request.InRoom ? request.RoomName : ""};
  // Leaves data_version as it is, so this record does not make a client's next upload stale.
  WriteUserData(call.db, request.PlayFabId, kWasInGameKey, ToJsonText(record));
  return Done{};
}

Outcome<SegmentsResult> Serve(Call& call, const GetPlayerSegments& request) {
  if (request.PlayerId != call.player) return Forbidden("Those are another player's segments");
  SegmentsResult result;
  for (auto rows = call.db.Query("SELECT id, name FROM segments WHERE player = ? ORDER BY serial", call.player);
       rows.Next();) {
    result.segments.push_back({rows.Text(0), rows.Text(1)});
  }
  return result;
}

}  // namespace potluck::server
