/*
 * Brings a database to the schema this server works with, using SQLite's user_version as the
 * record of where it stands. A new database is made as version 1 and then goes through the same
 * upgrades as an old one, so both end with the same tables. PrepareSchema reads the version and
 * decides whether to create, upgrade, leave alone or refuse. The changes and the new version
 * number are committed together.
 */
#include "server/backend/schema.h"

#include "engine/core/strings.h"

namespace potluck::server {
namespace {

// Goes up by one with each script added to kUpgrades.
constexpr int kSchemaVersion = 4;

// This is version 1 and has to stay so. A table added here would be missing from existing
// databases, and a change belongs in a new upgrade.
constexpr char kSchema[] = R"(
CREATE TABLE accounts (
  player TEXT PRIMARY KEY, created INTEGER NOT NULL, display_name TEXT NOT NULL DEFAULT '',
  gems INTEGER NOT NULL DEFAULT 0, username TEXT, email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT);

-- Whatever leads to an account. Only digests are kept.
CREATE TABLE credentials (
  serial INTEGER PRIMARY KEY, kind INTEGER NOT NULL, digest TEXT NOT NULL, player TEXT NOT NULL REFERENCES accounts,
  UNIQUE (kind, digest));
CREATE INDEX credentials_of_player ON credentials (player, kind);
CREATE TABLE social_tokens (digest TEXT PRIMARY KEY, social_user TEXT NOT NULL);

CREATE TABLE user_data (
  player TEXT NOT NULL REFERENCES accounts, key TEXT NOT NULL, bytes INTEGER NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY (player, key));

CREATE TABLE items (
  serial INTEGER PRIMARY KEY, instance TEXT NOT NULL UNIQUE, player TEXT NOT NULL REFERENCES accounts,
  item TEXT NOT NULL, catalog TEXT NOT NULL, class TEXT NOT NULL, uses INTEGER);
CREATE INDEX items_of_player ON items (player, item);

-- A later post has a higher serial, which settles ties.
CREATE TABLE statistics (
  serial INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES accounts, name TEXT NOT NULL, value INTEGER NOT NULL,
  UNIQUE (player, name));
CREATE INDEX leaderboards ON statistics (name, value DESC, serial);

CREATE TABLE segments (
  serial INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES accounts, id TEXT NOT NULL, name TEXT NOT NULL);
CREATE INDEX segments_of_player ON segments (player);

CREATE TABLE title_data (internal INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (internal, key));
CREATE TABLE catalogs (catalog TEXT NOT NULL, item TEXT NOT NULL, price INTEGER NOT NULL, PRIMARY KEY (catalog, item));
)";

// Each version's additions, for a database made by the one before.
constexpr const char* kUpgrades[] = {
    nullptr,  // version 1 is the first
    R"(
-- The gem grants that an account has had, by the id that the phone gave each.
CREATE TABLE gem_grants (
  serial INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES accounts, request TEXT NOT NULL, UNIQUE (player, request));
)",
    R"(
-- The writes that an account has had under an id of the phone's, with the answer each was given.
CREATE TABLE done_requests (
  serial INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES accounts, request TEXT NOT NULL, answer TEXT NOT NULL,
  UNIQUE (player, request));
)",
    R"(
-- The version of an account's user data, one more for each upload kept; an older database's accounts start at 0.
ALTER TABLE accounts ADD COLUMN data_version INTEGER NOT NULL DEFAULT 0;
)",
};
// Entry n leads from version n to n + 1, so the list is as long as the latest version's number.
static_assert(std::size(kUpgrades) == kSchemaVersion);

// `from` must be at least 1, since entry 0 is null. From version 2, entries 2 and 3 run and lead
// to version 4.
void Upgrade(Database& db, int64_t from) {
  for (int64_t version = from; version < kSchemaVersion; ++version) db.RunScript(kUpgrades[version]);
  db.RunScript(Format("PRAGMA user_version = {}", kSchemaVersion).c_str());
}

void Create(Database& db, const BackendSettings& settings, DateTime now) {
  db.RunScript(kSchema);
  Upgrade(db, 1);
  for (const bool internal : {false, true}) {
    // Seeds the same three keys twice, once as public and once as internal title data; ?1 is
    // shared by all three rows.
    db.Run("INSERT INTO title_data VALUES (?1, ?2, ?3), (?1, ?4, ?5), (?1, ?6, '1')", internal, settings.appVersionKey,
           settings.firstAppVersion, settings.lastPromotionRefreshKey, std::to_string(now.unixMilliseconds()),
           settings.promotionRefreshIdKey);
  }
}

}  // namespace

std::string PrepareSchema(Database& db, const BackendSettings& settings, DateTime now) {
  const int64_t version = db.Int("PRAGMA user_version").value_or(0);
  // Must come before the version is used: a failed read also gives 0, which would pass for a new
  // database.
  if (!db.failure().empty()) return db.failure();
  if (version == kSchemaVersion) return {};
  // There are no scripts that lead back, so a database from a newer server is refused untouched.
  if (version < 0 || version > kSchemaVersion) {
    return Format("its schema has version {}, and this server knows {}", version, kSchemaVersion);
  }

  db.BeginStep();
  // SQLite reports 0 for a database whose version was never set, which is taken to mean a new one.
  version == 0 ? Create(db, settings, now) : Upgrade(db, version);
  return db.KeepStep() && db.Commit() ? "" : db.failure();
}

}  // namespace potluck::server
