#pragma once

#include "contracts/prelude.h"
#include "framework/modules/global_installer.h"

namespace app {

/// Stands in for the modules that the game does not have yet: declares their messages and answers their requests with
/// "off", since a request that nobody serves never completes. Install it before the messaging module.
class OffAnswersInstaller final : public framework::SignalsInstaller {
 public:
  void InstallBindings() override;

 private:
  template <class... Requests>
  void AnswerOff() {
    (eventBus->Serve<Requests>(this, [] { return typename Requests::Response{}; }), ...);
  }
};

}  // namespace app
