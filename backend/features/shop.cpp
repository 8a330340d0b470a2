/*
 * Sells a fixed table of coin packages. WriteUserData shows each package to the client, Products
 * names what can be bought, and Deliver looks the bought product up in the same table and credits
 * its coins. The feature keeps no state of its own.
 */
#include <algorithm>
#include <array>

#include "backend/frame/feature.h"

namespace backend {
namespace {

// One row serves both the display and the delivery. `coins` is what gets credited; `formerCoins`
// is only shown, as the old prize, and is 0 where there is none.
struct Package {
  const char* product;
  const char* name;  // the client picks the picture by it
  double price;
  uint64_t coins;
  uint64_t formerCoins;
};

constexpr std::array<Package, 6> kPackages{{
    {"coins_1", "handful", 1.99, 600'000, 0},
    {"coins_2", "stack", 4.99, 1'750'000, 1'500'000},
    {"coins_3", "heap", 9.99, 4'000'000, 3'000'000},
    {"coins_4", "bag", 19.99, 9'000'000, 6'000'000},
    {"coins_5", "chest", 49.99, 26'000'000, 15'000'000},
    {"coins_6", "treasure", 99.99, 60'000'000, 30'000'000},
}};

/// Sells coin packages. They never change, so a purchase credits what the client showed, however old its copy is.
class Shop : public Feature {
 public:
  Shop() : Feature("shop") {}

  void WriteUserData(Call&, Json& userData) override {
    for (const Package& package : kPackages) {
      // The amount is not scaled to the player's level, and neither is the credit in Deliver, so
      // the two agree.
      const Json prize = {{"balanceCode", "coin"}, {"amount", package.coins}};
      userData["offers"][package.product] = {{"productIdentifier", package.product},
                                             {"name", package.name},
                                             {"price", package.price},
                                             {"oldPrize", package.formerCoins},
                                             {"prize", Json::array({prize})}};
    }
  }

  std::vector<std::string> Products(Call&) override {
    std::vector<std::string> products;
    for (const Package& package : kPackages) products.emplace_back(package.product);
    return products;
  }

  void Deliver(Call& call, const std::string& product) override {
    // `product` has to be one that Products lists, because the row found is used directly. The
    // comparison is by text, as one side is a std::string.
    call.player.Credit(Balance::Coins, std::ranges::find(kPackages, product, &Package::product)->coins);
  }
};

}  // namespace

std::unique_ptr<Feature> MakeShop() {
  return std::make_unique<Shop>();
}

}  // namespace backend
