#pragma once

#include "core/assets/item_loader.h"
#include "core/sound/sound.h"
#include "lobby/data/lobby_machine_config.h"
#include "lobby/views/lobby_view.h"
#include "lobby/views/machine_button_view.h"

namespace lobby {

using MachineButtonViews = std::vector<Handle<ILobbyMachineButtonView>>;

/// The lobby's scene and assets. A load whose token is cancelled gives nothing.
class ILobbyViewLoader : public virtual ILoader {
 public:
  /// Replaces the current scene.
  virtual Task<> LoadScene(CancellationToken token) = 0;
  /// Creates the view in the scene.
  virtual Task<Handle<ILobbyView>> LoadLobbyView(CancellationToken token) = 0;
  /// Creates that many tiles, without a parent.
  virtual Task<MachineButtonViews> LoadMachineButton(size_t amount, CancellationToken token) = 0;
  virtual Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) = 0;
  virtual Task<Ref<LobbyMachineConfig>> LoadMachineConfig(CancellationToken token) = 0;
  /// What stands in a placeholder for which no module has a button.
  virtual Task<Ref<Template>> LoadDummyButton(CancellationToken token) = 0;
};

class LobbyViewLoader final : public ILobbyViewLoader, public ItemLoaderBase {
 public:
  using ItemLoaderBase::ItemLoaderBase;

  Task<> LoadScene(CancellationToken token) override;
  Task<Handle<ILobbyView>> LoadLobbyView(CancellationToken token) override;
  Task<MachineButtonViews> LoadMachineButton(size_t amount, CancellationToken token) override;
  Task<Ref<SoundConfig>> LoadSoundConfig(CancellationToken token) override;
  Task<Ref<LobbyMachineConfig>> LoadMachineConfig(CancellationToken token) override;
  Task<Ref<Template>> LoadDummyButton(CancellationToken token) override;
};

}  // namespace lobby
