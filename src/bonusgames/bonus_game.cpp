/*
 * Runs a bonus game from start to end and turns its failures into log entries. Inject must come
 * before ShowAndWait, which needs the loader and the debug provider. ShowAndWait then runs the
 * mechanic's Play, which leaves any payment in currentCoinsReward.
 */
#include "bonusgames/bonus_game.h"

namespace bonusgames {

void BonusGameViewManagerBase::Inject(Ref<IBonusGameLoader> gameLoader, Ref<IFXManager> effects,
                                      Ref<IMusicManager> music, Ref<IAppDebugProvider> debug) {
  loader = std::move(gameLoader);
  fxManager = std::move(effects);
  musicManager = std::move(music);
  appDebugProvider = std::move(debug);
}

Task<Ref<IReward>> BonusGameViewManagerBase::ShowAndWait(ShowBonusGameContext context, CancellationToken token) {
  // No popup is tied to this showing, so it lasts as long as this coroutine.
  const PopupShowing game = BeginShowing(token, loader);
  co_await Attempt(Play(context.BonusGameId, game.Token()));
  // Read after Attempt, so coins that were paid before a later step failed are still returned. It
  // stays null if no pick was paid.
  co_return currentCoinsReward;
}

void BonusGameViewManagerBase::AddSkinSounds(const SoundConfig& sounds) {
  AddSounds(fxManager, sounds.fxClips);
  AddSounds(musicManager, sounds.musicClips);
}

Task<> BonusGameViewManagerBase::WaitForEnd(Handle<PopupViewBase> view, CancellationToken token) {
  co_await PopupsHelper::WaitPopupClosed(view, token);
  // ShowAndWait reads the reward as soon as Play ends, so a pick still waiting for its reply must
  // finish first.
  co_await currentPick;
}

Task<> BonusGameViewManagerBase::Attempt(Task<> step) {
  try {
    co_await UnlessCancelled(step);
  } catch (const std::exception& error) {
    appDebugProvider->LogError(error.what());
  }
}

}  // namespace bonusgames
