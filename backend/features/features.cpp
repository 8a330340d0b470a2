/*
 * Builds the list of features that the backend hands to its world. Each maker function is declared
 * here and defined beside its class, so the classes themselves stay private to their files. A new
 * feature needs both a declaration and a `push_back`.
 */
#include "backend/features/features.h"

namespace backend {

// Each is defined in the file of its name.
std::unique_ptr<Feature> MakeSlots();
std::unique_ptr<Feature> MakeInAppMessages();
std::unique_ptr<Feature> MakeBonusGames();
std::unique_ptr<Feature> MakeDailyGifts();
std::unique_ptr<Feature> MakeFreeCoins();
std::unique_ptr<Feature> MakeMissions();
std::unique_ptr<Feature> MakeRateUs();
std::unique_ptr<Feature> MakeWelcome();
std::unique_ptr<Feature> MakeWheels();
std::unique_ptr<Feature> MakePuzzle();
std::unique_ptr<Feature> MakePiggyBank();
std::unique_ptr<Feature> MakeSpecialOffers();
std::unique_ptr<Feature> MakeShop();

std::vector<std::unique_ptr<Feature>> MakeFeatures() {
  // Filled one by one because `unique_ptr` cannot be copied out of an initializer list.
  std::vector<std::unique_ptr<Feature>> features;
  features.push_back(MakeSlots());
  features.push_back(MakeInAppMessages());
  features.push_back(MakeBonusGames());
  features.push_back(MakeDailyGifts());
  features.push_back(MakeFreeCoins());
  features.push_back(MakeMissions());
  features.push_back(MakeRateUs());
  features.push_back(MakeWelcome());
  features.push_back(MakeWheels());
  features.push_back(MakePuzzle());
  features.push_back(MakePiggyBank());
  features.push_back(MakeSpecialOffers());
  features.push_back(MakeShop());
  return features;
}

}  // namespace backend
