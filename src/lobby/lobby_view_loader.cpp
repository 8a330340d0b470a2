/*
 * Ties each of the lobby's assets to its key and leaves the loading itself to the shared item
 * loader. The view is created in the scene, so LoadScene has to complete before LoadLobbyView is
 * called.
 */
#include "lobby/lobby_view_loader.h"

namespace lobby {

Task<> LobbyViewLoader::LoadScene(CancellationToken token) {
  // The token counts only before the load starts; a later cancellation does not reach it, so
  // callers have to check again afterwards.
  if (!token.IsCancelled()) co_await assetsProvider->LoadSceneAsync(kLobbySceneName);
}

Task<Handle<ILobbyView>> LobbyViewLoader::LoadLobbyView(CancellationToken token) {
  const Ref<Template> source = co_await LoadAsset<Template>("LobbyModule/LobbyView", token);
  if (!source) co_return nullptr;
  co_return sceneObjectHelper->InstantiateObjectWithComponentInScene<ILobbyView>(source);
}

Task<MachineButtonViews> LobbyViewLoader::LoadMachineButton(size_t amount, CancellationToken token) {
  return CreateItems<ILobbyMachineButtonView>("LobbyModule/MachineButton", amount, token);
}

Task<Ref<SoundConfig>> LobbyViewLoader::LoadSoundConfig(CancellationToken token) {
  return LoadAsset<SoundConfig>("LobbyModule/SoundConfig", token);
}

Task<Ref<LobbyMachineConfig>> LobbyViewLoader::LoadMachineConfig(CancellationToken token) {
  return LoadAsset<LobbyMachineConfig>("LobbyModule/MachineConfig", token);
}

Task<Ref<Template>> LobbyViewLoader::LoadDummyButton(CancellationToken token) {
  return LoadAsset<Template>("LobbyModule/LobbyDummyButton", token);
}

}  // namespace lobby
