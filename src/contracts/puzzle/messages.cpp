#include "contracts/puzzle/messages.h"

namespace contracts {

void DeclareMinigamesMessages(SignalBus& bus) {
  bus.Declare<GetMinigamesConfigRequest, GetMinigamesExternalUIRequest, GetMinigameRewardRequest,
              GetMinigamesWidgetRequest, GetMinigamesButtonRequest, GetMinigamesBannerRequest,
              OpenMinigamesMainPopupRequest, UpdateMinigamesDataRequest, OnShopButtonClickedSignal,
              OnSpecialOfferButtonClickedSignal>();
}

}  // namespace contracts
