#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace potluck::server {

// One SQLite connection. Statements are prepared once and kept; values only ever travel as bound parameters.
// Work is done in steps, each all or nothing, and many steps share one commit, since the disk is the slow part. A
// failure is remembered instead of returned, so that a step reads as its plain case and `KeepStep` has the last word.
class Database {
 public:
  // The rows of one query. Only one may be alive for each statement text.
  class Rows {
   public:
    Rows(Database& database, sqlite3_stmt* statement) : database_(database), statement_(statement) {}
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    bool Next();
    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

   private:
    Database& database_;
    sqlite3_stmt* statement_;
  };

  // An empty path keeps everything in memory. A reader never writes, and reads beside the writer what it has committed.
  enum class Access { Writer, Reader };
  explicit Database(const std::string& path, Access access = Access::Writer);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  // The first failure since the last `BeginStep`; empty while all is well.
  const std::string& failure() const { return failure_; }

  void BeginStep();
  bool KeepStep();  // undoes it instead, and answers false, when anything in it failed
  void UndoStep();
  bool Commit();  // true when every step kept since the last commit is on disk; otherwise none is

  // A reader's queries between these see one committed state.
  void BeginRead();
  void EndRead();

  // Several statements without parameters.
  void RunScript(const char* sql);

  // `sql` must be a literal: its text is the key of the prepared statement.
  template <class... Values>
  Rows Query(std::string_view sql, const Values&... values) {
    sqlite3_stmt* statement = Prepare(sql);
    [[maybe_unused]] int position = 0;
    (Bind(statement, ++position, values), ...);
    return {*this, statement};
  }

  template <class... Values>
  void Run(std::string_view sql, const Values&... values) {
    for (Rows rows = Query(sql, values...); rows.Next();) {
    }
  }

  // The first column of the first row.
  template <class... Values>
  std::optional<std::int64_t> Int(std::string_view sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() ? std::optional(rows.Int(0)) : std::nullopt;
  }

  template <class... Values>
  std::optional<std::string> Text(std::string_view sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
  }

 private:
  sqlite3_stmt* Prepare(std::string_view sql);
  void Bind(sqlite3_stmt* statement, int position, std::int64_t value);
  void Bind(sqlite3_stmt* statement, int position, std::string_view value);
  void Check(int status);
  bool inTransaction() const;

  sqlite3* connection_ = nullptr;
  std::map<std::string_view, sqlite3_stmt*> statements_;
  std::string failure_;
  bool uncommitted_ = false;
  bool stepsLost_ = false;  // SQLite gave up the transaction by itself, as it does on a full disk
};

}  // namespace potluck::server
