#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "backend/frame/player.h"

struct sqlite3;

namespace backend {

/// The players, their tokens and their purchases, in SQLite. Device ids and tokens are stored only as hashes.
class Database {
 public:
  /// Undoes everything since its creation unless it was committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;

    /// Once this returns, the changes survive a kill.
    void Commit();

   private:
    Database& database;
  };

  /// An empty folder keeps everything in memory.
  explicit Database(const std::string& folder);

  /// The device's player, who is created on the first login. From now on `token` stands for them.
  Player LogIn(const std::string& device, const std::string& token);
  std::optional<Player> FindByToken(const std::string& token);
  /// Who logged in last. Before any login it is a new player, whom the first device to log in gets.
  Player LatestPlayer();
  void Save(const Player& player);

  /// False when the purchase was recorded before. Refuses a token that paid for another player or product.
  bool RecordPurchase(const std::string& token, const Player& player, const std::string& product);

 private:
  using Value = std::variant<int64_t, std::string>;

  /// Runs one statement, and gives the first column of its first row, if any.
  std::optional<std::string> Run(const char* sql, std::initializer_list<Value> parameters = {});
  Player Create();
  Player Load(const std::string& id);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace backend
