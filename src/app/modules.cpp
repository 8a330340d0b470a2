/*
 * Holds the order in which the modules are installed into the root container. The framework and
 * the core come first, the features follow, and messaging closes the list. An installer may
 * resolve or declare things while it runs, so before moving a line, check what its module needs at
 * that moment and what the modules below it take from it.
 */
#include "app/game.h"
#include "bonuses/daily/daily_bonus_module.h"
#include "bonuses/level_up/new_level_module.h"
#include "bonuses/timed/time_bonuses_module.h"
#include "bonuses/welcome/welcome_modules.h"
#include "bonusgames/bonus_games_module.h"
#include "contracts/routes/messaging_module.h"
#include "core/installers.h"
#include "core/startup/loading_module.h"
#include "framework/loading/loading_installer.h"
#include "framework/modules/core_installer.h"
#include "framework/popups/popups_installer.h"
#include "inapp/inapp_module.h"
#include "lobby/lobby_module.h"
#include "missions/missions_module.h"
#include "offers/offers_module.h"
#include "piggybank/piggy_bank_module.h"
#include "puzzle/puzzle_module.h"
#include "rateus/rate_us_module.h"
#include "settings/settings_module.h"
#include "shop/shop_module.h"
#include "slot/installers.h"
#include "wheels/wheels_module.h"

namespace app {

// One line for each module. Whoever subscribes to a message while installing comes after the module that declares it.
void InstallModules(Container& root) {
  root.Install<framework::CoreGlobalInstaller>();
  root.Install<framework::PopupsModuleGlobalInstaller>();
  root.Install<framework::LoadingScreenGlobalInstaller>();
  root.Install<core::GameCoreModuleGlobalInstaller>();
  root.Install<core::LoadingModuleGlobalInstaller>();
  root.Install<inapp::InAppMessagingGlobalInstaller>();
  root.Install<slot::SlotModuleGlobalInstaller>();
  root.Install<lobby::LobbyModuleGlobalInstaller>();
  root.Install<bonusgames::BonusGamesGlobalInstaller>();
  // This one resolves `SignalBus` from its container and declares its messages on it as it
  // installs, so the bus must be bound by now.
  root.Install<bonuses::DailyBonusModuleGlobalInstaller>();
  root.Install<bonuses::TimeBonusesModuleGlobalInstaller>();
  root.Install<bonuses::WelcomeBonusModuleGlobalInstaller>();
  root.Install<bonuses::WelcomeBackBonusModuleGlobalInstaller>();
  root.Install<bonuses::NewLevelModuleGlobalInstaller>();
  root.Install<wheels::WheelOfFortuneModuleGlobalInstaller>();
  root.Install<puzzle::MinigamesModuleGlobalInstaller>();
  root.Install<rateus::RateUsModuleGlobalInstaller>();
  root.Install<missions::MissionsModuleGlobalInstaller>();
  root.Install<settings::SettingsModuleGlobalInstaller>();
  root.Install<shop::PaymentModuleGlobalInstaller>();
  root.Install<offers::SpecialOfferModuleGlobalInstaller>();
  root.Install<piggybank::PiggyBankModuleGlobalInstaller>();

  // Keep it last. `OffAnswersInstaller`, for one, asks to be installed before it, and a new
  // module's line goes above this one too.
  root.Install<contracts::MessagingModuleGlobalInstaller>();
}

}  // namespace app
