/*
 * Keeps players, login tokens and purchases behind one SQLite connection, with each statement
 * prepared, bound, stepped once and finalised in `Run`. A player's state is one JSON text per row;
 * it is loaded into a separate `Player`, whose changes reach the table only through `Save`.
 * Logging in ties a hashed device and a hashed token to a row, and the token later leads back to
 * it. Steps that must succeed together need a `Transaction` around them, since the other methods
 * open none.
 */
#include "backend/frame/database.h"

#include <sqlite3.h>

#include <filesystem>

#include "backend/frame/digest.h"
#include "backend/frame/refusal.h"

namespace backend {

Database::Transaction::Transaction(Database& database) : database(database) {
  // Takes the write lock at the start, so a request that reads first and writes later cannot find
  // midway that another connection has written in between.
  database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  sqlite3* connection = database.connection.get();
  // Autocommit is on again after a commit or when SQLite has rolled back by itself, and then there
  // is nothing to undo. `Run` is avoided because it can throw, which a destructor must not.
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
  database.Run("COMMIT");
}

Database::Database(const std::string& folder) : connection(nullptr, sqlite3_close) {
  if (!folder.empty()) std::filesystem::create_directories(folder);
  const std::string file = folder.empty() ? ":memory:" : std::filesystem::absolute(folder) / "players.sqlite";
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the result is checked, because a failed open can still give a handle that has to
  // be closed.
  connection.reset(opened);
  if (result != SQLITE_OK) throw std::runtime_error("Cannot open " + file + ": " + sqlite3_errstr(result));
  sqlite3_busy_timeout(opened, 2000);
  Run("PRAGMA journal_mode = WAL");
  // With the write-ahead log this skips the sync at each commit: commits survive a killed process,
  // but a power cut may lose the latest.
  Run("PRAGMA synchronous = NORMAL");
  Run("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, device TEXT UNIQUE, state TEXT NOT NULL)");
  Run("CREATE TABLE IF NOT EXISTS logins (number INTEGER PRIMARY KEY, token TEXT UNIQUE, player INTEGER NOT NULL)");
  Run("CREATE TABLE IF NOT EXISTS purchases (token TEXT PRIMARY KEY, player INTEGER NOT NULL, product TEXT NOT NULL)");
}

Player Database::LogIn(const std::string& device, const std::string& token) {
  const std::string deviceHash = Sha256(device);
  auto id = Run("SELECT id FROM players WHERE device = ?", {deviceHash});
  // A row without a device comes from `LatestPlayer` before any login, and this device now takes
  // it over.
  if (!id) id = Run("SELECT id FROM players WHERE device IS NULL");
  Player player = id ? Load(*id) : Create();
  Run("UPDATE players SET device = ? WHERE id = ?", {deviceHash, player.id});
  // A token that is used again loses its old row and gets a new one with the highest number, which
  // makes this login the latest.
  Run("INSERT OR REPLACE INTO logins (token, player) VALUES (?, ?)", {Sha256(token), player.id});
  return player;
}

std::optional<Player> Database::FindByToken(const std::string& token) {
  auto id = Run("SELECT player FROM logins WHERE token = ?", {Sha256(token)});
  if (!id) return std::nullopt;
  return Load(*id);
}

Player Database::LatestPlayer() {
  auto id = Run("SELECT player FROM logins ORDER BY number DESC LIMIT 1");
  if (!id) id = Run("SELECT id FROM players");
  return id ? Load(*id) : Create();
}

void Database::Save(const Player& player) {
  Run("UPDATE players SET state = ? WHERE id = ?", {Print(player.state), player.id});
}

bool Database::RecordPurchase(const std::string& token, const Player& player, const std::string& product) {
  const std::string hash = Sha256(token);
  // The comparison comes back as text: "1" for the same player and product, "0" for a different
  // one, and no value when the token is new.
  auto isSame = Run("SELECT player = ? AND product = ? FROM purchases WHERE token = ?", {player.id, product, hash});
  if (isSame == "0") throw Refusal(kConflict, "The purchase token has paid for something else");
  if (!isSame) Run("INSERT INTO purchases VALUES (?, ?, ?)", {hash, player.id, product});
  return !isSame;
}

std::optional<std::string> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
  auto check = [this](int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    throw std::runtime_error(std::string("The players' database failed: ") + sqlite3_errmsg(connection.get()));
  };
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
  int index = 0;
  for (const Value& parameter : parameters) {
    const auto* text = std::get_if<std::string>(&parameter);
    // SQLITE_STATIC makes no copy, so the texts must outlive the statement; the caller's parameter
    // list does. SQLite counts parameters from 1.
    check(text ? sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8)
               : sqlite3_bind_int64(statement, ++index, std::get<int64_t>(parameter)));
  }
  if (check(sqlite3_step(statement)) != SQLITE_ROW) return std::nullopt;
  // Integers are converted to decimal text here, which is why ids travel as strings until `Load`
  // parses them.
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
}

Player Database::Create() {
  Player player;
  Run("INSERT INTO players (state) VALUES (?)", {Print(player.state)});
  player.id = sqlite3_last_insert_rowid(connection.get());
  return player;
}

Player Database::Load(const std::string& id) {
  return {std::stoll(id), Json::parse(Run("SELECT state FROM players WHERE id = ?", {id}).value())};
}

}  // namespace backend
