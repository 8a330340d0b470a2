#pragma once

#include "core/assets/loader.h"
#include "settings/prelude.h"

namespace settings {

class ISettingsLoader : public virtual ILoader {
 public:
  /// Null if the token is cancelled, or if the template is not that of a `TView`.
  template <class TView>
  Task<Ref<Template>> LoadPopupAsset(CancellationToken token) {
    const Ref<Template> popup = co_await LoadTemplate(token);
    co_return popup && popup->HasComponent<TView>() ? popup : nullptr;
  }

 protected:
  virtual Task<Ref<Template>> LoadTemplate(CancellationToken token) = 0;
};

/// Loads the popup that a subclass names.
class BaseSettingsLoader : public ISettingsLoader, public LoaderBase {
 public:
  using LoaderBase::LoaderBase;

 private:
  virtual std::string PopupPath() const = 0;

  Task<Ref<Template>> LoadTemplate(CancellationToken token) override { return LoadAsset<Template>(PopupPath(), token); }
};

class LobbySettingsLoader final : public BaseSettingsLoader {
 public:
  using BaseSettingsLoader::BaseSettingsLoader;

 private:
  std::string PopupPath() const override { return "SettingsModule/LobbySettingsPopup"; }
};

class SlotSettingsLoader final : public BaseSettingsLoader {
 public:
  using BaseSettingsLoader::BaseSettingsLoader;

 private:
  std::string PopupPath() const override { return "SettingsModule/SlotSettingsPopup"; }
};

}  // namespace settings
