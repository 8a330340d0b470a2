#include "backend/features/gifts.h"

namespace backend {
namespace {

constexpr const char* kStorePage = "https://store.example.com/casino";
constexpr int kMinStars = 16;   // of the twenty that the four questions have together
constexpr int kFirstLevel = 5;  // some minutes of play, enough to have an opinion
constexpr uint64_t kBonus = 100'000;

/// Asks for a rating from the level-up to `kFirstLevel` on, until the bonus for it has been collected.
class RateUs : public Feature {
 public:
  RateUs() : Feature("rateUs") {}

  Json NewState(Call&) override { return {{"asked", false}, {"collected", false}}; }

  void AddRoutes(Routes& routes) override {
    routes["games-slots/user/collect-rate-us-bonus"] = [this](Call& call) {
      if (!IsAvailable(call)) return RefuseCoins(call, "rateUs");
      State(call)["collected"] = true;
      return PayCoins(call, ScaleToLevel(call, kBonus), "rateUs");
    };
  }

  void OnLevelUp(Call& call) override {
    if (!IsQuiet(call) && call.player.Level() >= kFirstLevel) State(call)["asked"] = true;
  }

  void WriteAppInfo(Call& call, Json& appInfo) override {
    appInfo["rateUsDto"] = {{"isAvailable", IsAvailable(call)}, {"minStarsCount", kMinStars}, {"storeUrl", kStorePage}};
  }

 private:
  bool IsAvailable(Call& call) const {
    return !IsOff(call) && State(call).at("asked").get<bool>() && !State(call).at("collected").get<bool>();
  }
};

}  // namespace

std::unique_ptr<Feature> MakeRateUs() {
  return std::make_unique<RateUs>();
}

}  // namespace backend
