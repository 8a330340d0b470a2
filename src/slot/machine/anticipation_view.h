#pragma once

#include "core/sound/sound.h"
#include "platform/scene/node.h"
#include "slot/prelude.h"

namespace slot {

/// The effect over the reel that everybody waits for. Its skeleton plays whenever its node is active.
class AnticipationAnimationView final : public Component {
 public:
  void Inject(Ref<IFXManager> effects) { fxManager = std::move(effects); }

  void Play(int reelId);
  /// Without a sound.
  void PlayWithoutEvents() { GetNode().SetActive(true); }
  /// Also ends every one-shot effect that is playing.
  void Stop();

 private:
  Ref<IFXManager> fxManager;
};

}  // namespace slot
