/*
 * Registers the puzzle's message types with the signal bus in one call: eight requests and two
 * signals, without the answer types.
 */
#include "contracts/puzzle/messages.h"

namespace contracts {

void DeclareMinigamesMessages(SignalBus& bus) {
  bus.Declare<OnShopButtonClickedSignal, OnSpecialOfferButtonClickedSignal, GetMinigamesButtonRequest,
              GetMinigamesConfigRequest, GetMinigamesBannerRequest, GetMinigamesExternalUIRequest,
              GetMinigameRewardRequest, GetMinigamesWidgetRequest, UpdateMinigamesDataRequest,
              OpenMinigamesMainPopupRequest>();
}

}  // namespace contracts
