#include "server/backend/database.h"

#include <sqlite3.h>

#include <utility>

namespace potluck::server {
namespace {

constexpr int kLockWaitMilliseconds = 2000;

}  // namespace

Database::Rows::~Rows() {
  if (!statement_) return;
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

bool Database::Rows::Next() {
  if (!statement_) return false;
  const int status = sqlite3_step(statement_);
  if (status != SQLITE_ROW && status != SQLITE_DONE) database_.Check(status);
  return status == SQLITE_ROW;
}

std::int64_t Database::Rows::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Database::Rows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

bool Database::Rows::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Database::Database(const std::string& path, Access access) {
  if (access == Access::Reader) {
    Check(sqlite3_open_v2(path.c_str(), &connection_, SQLITE_OPEN_READONLY, nullptr));
    Check(sqlite3_busy_timeout(connection_, kLockWaitMilliseconds));
    return;  // the writer has set the file's journal
  }
  Check(sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &connection_));
  // Another connection to the file, such as a backup's, holds its lock only briefly: wait for it rather than fail.
  Check(sqlite3_busy_timeout(connection_, kLockWaitMilliseconds));
  // With a full sync, a committed transaction survives a power cut as well as a crash.
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
}

Database::~Database() {
  for (const auto& [sql, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(connection_);
}

void Database::BeginStep() {
  failure_.clear();
  if (!inTransaction()) {
    stepsLost_ |= uncommitted_;
    // The write lock at once, while waiting for it is still of use: a transaction that has read what another one
    // then changed could only fail.
    Run("BEGIN IMMEDIATE");
  }
  uncommitted_ = true;
  Run("SAVEPOINT step");
}

bool Database::KeepStep() {
  if (failure_.empty()) Run("RELEASE step");
  if (!failure_.empty()) UndoStep();
  return failure_.empty();
}

void Database::UndoStep() {
  Run("ROLLBACK TO step");
  Run("RELEASE step");
}

bool Database::Commit() {
  if (!std::exchange(uncommitted_, false)) return true;
  failure_.clear();
  if (std::exchange(stepsLost_, false)) failure_ = "a transaction was rolled back";
  if (failure_.empty()) Run("COMMIT");
  if (inTransaction()) Run("ROLLBACK");
  return failure_.empty();
}

void Database::BeginRead() {
  failure_.clear();
  Run("BEGIN");
}

void Database::EndRead() {
  if (inTransaction()) Run("COMMIT");
}

bool Database::inTransaction() const { return !sqlite3_get_autocommit(connection_); }

void Database::RunScript(const char* sql) { Check(sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr)); }

sqlite3_stmt* Database::Prepare(std::string_view sql) {
  sqlite3_stmt*& statement = statements_[sql];
  if (!statement) {
    Check(sqlite3_prepare_v3(connection_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                             &statement, nullptr));
  }
  return statement;
}

void Database::Bind(sqlite3_stmt* statement, int position, std::int64_t value) {
  if (statement) Check(sqlite3_bind_int64(statement, position, value));
}

void Database::Bind(sqlite3_stmt* statement, int position, std::string_view value) {
  const char* text = value.empty() ? "" : value.data();  // a null pointer would bind NULL
  if (statement) Check(sqlite3_bind_text64(statement, position, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Database::Check(int status) {
  if (status != SQLITE_OK && failure_.empty()) failure_ = sqlite3_errmsg(connection_);
}

}  // namespace potluck::server
