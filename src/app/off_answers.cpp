/*
 * Declares the messages of the modules that it stands in for, then serves their requests with
 * answers made on the spot. Each block belongs to one module's contracts, and a heading with
 * nothing under it means that nothing is answered for that module here.
 */
#include "app/off_answers.h"

#include "contracts/bonusgames/messages.h"
#include "contracts/dailybonus/messages.h"
#include "contracts/inapp/messages.h"
#include "contracts/lobby/messages.h"
#include "contracts/missions/messages.h"
#include "contracts/newlevel/messages.h"
#include "contracts/offers/messages.h"
#include "contracts/piggybank/messages.h"
#include "contracts/puzzle/messages.h"
#include "contracts/rateus/messages.h"
#include "contracts/settings/messages.h"
#include "contracts/shop/messages.h"
#include "contracts/slot/messages.h"
#include "contracts/timebonuses/messages.h"
#include "contracts/welcomebonus/messages.h"
#include "contracts/wheels/messages.h"

namespace app {

using namespace contracts;

void OffAnswersInstaller::InstallBindings() {
  // The attribute avoids a warning if no block is left that uses the bus.
  [[maybe_unused]] SignalBus& bus = *container->Resolve<SignalBus>();

  // lobby

  // slot

  // dailybonus

  // timebonuses

  // welcomebonus

  // newlevel

  // settings

  // shop

  // offers

  // piggybank

  // bonusgames

  // wheels

  // puzzle

  // inapp

  // rateus
  DeclareRateUsMessages(bus);
  // Each request listed needs a nested `Response` that can be made without arguments.
  AnswerOff<GetRateUsTopPanelButtonRequest, ShowRateUsPopupRequest>();

  // missions
  DeclareMissionsMessages(bus);
  AnswerOff<CollectMissionRequest, GetMissionsButtonRequest>();
}

}  // namespace app
