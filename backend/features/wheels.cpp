/*
 * Runs two prize wheels with the same code, each described by a constant Wheel. Config shows the
 * sectors, and Spin picks one, takes a spin from the wheel's own balance and credits the coins.
 * The Wheels class connects both to their routes and sells spins for the royal wheel from a daily
 * stock, which Refresh renews and Deliver reduces.
 */
#include <algorithm>
#include <array>

#include "backend/features/gifts.h"

namespace backend {
namespace {

constexpr const char* kRoyalProduct = "royal_wheel_spin";
constexpr double kRoyalPrice = 1.99;
constexpr int kRoyalSpinsPerDay = 3;

/// In coins at level 1; none means a respin. Every sector is as likely as it looks.
using Prizes = std::array<uint64_t, 12>;

// `spins` is the balance that a spin is taken from, and `paymentType` is the name of that balance
// in the reply, the same as in Balances.
struct Wheel {
  const char* name;
  Balance spins;
  const char* paymentType;
  Prizes prizes;

  uint64_t TopPrize() const { return std::ranges::max(prizes); }
};

constexpr Wheel kFreeWheel{"free",
                           Balance::Wheels,
                           "wheel",
                           {200'000, 20'000, 50'000, 0, 30'000, 80'000, 15'000, 100'000, 25'000, 0, 60'000, 40'000}};
constexpr Wheel kRoyalWheel{
    "premium",
    Balance::PremiumWheels,
    "wheel_premium",
    {5'000'000, 500'000, 1'000'000, 0, 600'000, 1'500'000, 400'000, 2'000'000, 750'000, 0, 1'200'000, 800'000}};

// Green marks a respin and gold the top prize; the others take turns by position. On the free
// wheel sector 0 is gold, 1 purple, 2 blue and 3 green.
const char* ColorOf(const Wheel& wheel, size_t sector) {
  constexpr std::array kColors = {"orange", "purple", "blue", "red"};
  if (wheel.prizes[sector] == 0) return "green";
  return wheel.prizes[sector] == wheel.TopPrize() ? "gold" : kColors[sector % kColors.size()];
}

std::string WithCommas(uint64_t amount) {
  std::string text = std::to_string(amount);
  // Works from the right, so the positions still to come don't shift. 1234567 gets a comma at 4
  // and then at 1, giving 1,234,567; 500000 stops at 0 and gets none in front. The signed size
  // lets `at` drop below 0 for short numbers.
  for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(at, ",");
  return text;
}

Json Balances(const Player& player) {
  return {{"coin", player.Amount(Balance::Coins)},
          {"wheel", player.Amount(Balance::Wheels)},
          {"wheel_premium", player.Amount(Balance::PremiumWheels)}};
}

Answer Config(Call& call, const Wheel& wheel) {
  Json wedges = Json::array();
  for (size_t sector = 0; sector < wheel.prizes.size(); ++sector) {
    const uint64_t prize = wheel.prizes[sector];
    const Json reward = {{"type", prize > 0 ? "coin" : "respin"},
                         {"amount", ScaleToLevel(call, prize)},
                         {"isMaxAmount", prize == wheel.TopPrize()}};
    // The index is the one that Spin returns as "sectorOffset", so both have to use the order of
    // `prizes`.
    wedges.push_back({{"index", sector}, {"sectorType", ColorOf(wheel, sector)}, {"reward", Json::array({reward})}});
  }
  return Collected(
      {{"wedges", std::move(wedges)}, {"maxAmountText", WithCommas(ScaleToLevel(call, wheel.TopPrize()))}});
}

size_t ChooseSector(Call& call, const Wheel& wheel) {
  const std::optional<Json> forced = call.TakeForced("wheelSector");
  if (!forced) return call.world.random.Below(wheel.prizes.size());
  // The type is tested first, so that only whole numbers reach the range check. 0 to 11 are
  // accepted.
  if (!forced->is_number_integer() || *forced < 0 || *forced >= wheel.prizes.size()) {
    throw Refusal(kConflict, "The wheel has no sector " + Print(*forced));
  }
  return *forced;
}

Answer Spin(Call& call, const Wheel& wheel) {
  Player& player = call.player;
  // An empty balance is answered with a reply rather than a Refusal, and before a forced sector is
  // taken.
  if (player.Amount(wheel.spins) == 0) return Collected({{"invalidBalance", true}}, {"No spin is left"});

  const size_t sector = ChooseSector(call, wheel);
  const uint64_t coins = ScaleToLevel(call, wheel.prizes[sector]);
  // A respin costs nothing: with three spins, sector 3 leaves three, while sector 0 leaves two and
  // pays. This relies on ScaleToLevel turning 0, and no real prize, into 0.
  const uint64_t spinsUsed = coins > 0 ? 1 : 0;
  // Has to be taken before the debit and the credit, since the reply shows both sides.
  const Json before = Balances(player);
  player.Debit(wheel.spins, spinsUsed);
  player.Credit(Balance::Coins, coins);
  return Collected({{"invalidBalance", false},
                    {"paymentPrice", spinsUsed},
                    {"paymentType", wheel.paymentType},
                    {"sectorOffset", sector},
                    {"sectorAmount", coins},
                    {"sectorType", coins > 0 ? ColorOf(wheel, sector) : "respin"},
                    {"isMaxBonus", wheel.prizes[sector] == wheel.TopPrize()},
                    {"balancesBefore", before},
                    {"balancesAfter", Balances(player)}});
}

/// The free wheel, whose spins the bonuses give, and the royal wheel, of which a few spins are for sale each day.
class Wheels : public Feature {
 public:
  Wheels() : Feature("wheelsOfFortune", {"wheelSector"}) {}

  Json NewState(Call& call) override { return {{"forSale", kRoyalSpinsPerDay}, {"restockAt", call.Midnight()}}; }

  void AddRoutes(Routes& routes) override {
    for (const Wheel* wheel : {&kFreeWheel, &kRoyalWheel}) {
      const std::string name = wheel->name;
      // The pointer is captured by value and refers to a constant that lives as long as the
      // program, so the route may outlast the loop.
      routes["games-slots/wheel/get-" + name + "-wheel-config"] = [wheel](Call& call) { return Config(call, *wheel); };
      routes["games-slots/wheel/spin-" + name + "-wheel"] = [wheel](Call& call) { return Spin(call, *wheel); };
    }
  }

  void Refresh(Call& call) override {
    // Replaces the whole state, so unsold spins don't add up: the stock is three again, however
    // many days have passed.
    if (call.now >= State(call).at("restockAt")) State(call) = NewState(call);
  }

  void WriteUserData(Call& call, Json& userData) override {
    // A quiet feature shows nothing for sale, but Deliver still honours a purchase.
    userData["wheelPremium"] = {{"amount", IsQuiet(call) ? 0 : ForSale(call)},
                                {"price", kRoyalPrice},
                                {"rokuProductIdentifier", kRoyalProduct}};
  }

  std::vector<std::string> Products(Call&) override { return {kRoyalProduct}; }

  /// Also beyond the day's stock: the player has paid.
  void Deliver(Call& call, const std::string&) override {
    call.player.Credit(Balance::PremiumWheels, 1);
    // Stops at 0, so a delivery beyond the stock isn't taken off the next day's.
    State(call)["forSale"] = std::max(0, ForSale(call) - 1);
  }

 private:
  int ForSale(Call& call) const { return State(call).at("forSale"); }
};

}  // namespace

std::unique_ptr<Feature> MakeWheels() {
  return std::make_unique<Wheels>();
}

}  // namespace backend
