#pragma once

#include "contracts/slot/messages.h"
#include "core/backend/actions.h"
#include "core/backend/form_builder.h"
#include "core/backend/services.h"
#include "core/records/app_info.h"
#include "platform/di/binding_id.h"
#include "slot/model/entities.h"

namespace slot {

inline constexpr char kSlotIdentificationsId[] = "SlotIdentificationsData";

/// The slot that is being opened. It can be injected only while the objects of a visit are being made.
using OpenedSlot = WithId<SlotIdentificationsData, kSlotIdentificationsId>;

/// The slot's only client of the backend, and the keeper of its records. A failure is logged and gives nothing.
class ISlotService : public virtual Object {
 public:
  /// From the storages, without a request.
  virtual Task<std::optional<GetSlotStateDtoResponse>> GetSlotStateDto() = 0;
  /// The reply has a screen, its lines, and whatever its flags announce; all its screens have one shape.
  virtual Task<std::optional<DataDto<SlotSpinActionDataDto>>> Spin(SlotSpinEntity spinEntity) = 0;
  virtual Task<SlotMissionsDataDto> GetMissionsDto() = 0;
  virtual Task<SlotHourlyBonusDataDto> GetHourlyBonusDto() = 0;
  virtual Task<SlotPiggyBankDataDto> GetPiggyBankDataDto() = 0;
  virtual Task<std::optional<GetSlotStateDtoResponse>> GetSlotBackendStateDto() = 0;
};

class SlotService final : public ISlotService {
 public:
  using PrevSpinState = GetSlotStateBackendResponseDto::PrevSpinState;

  SlotService(const OpenedSlot& slot, Ref<BackendActions> actions, Ref<IFormBuilder> formBuilder,
              Ref<IAppDebugProvider> debug, Ref<ISessionStorage<AppInfoDto>> appInfoStorage,
              Ref<IBackendAppInfoManager> appInfoManager, Ref<ISessionStorage<UserDataDto>> userDataStorage,
              Ref<ISessionStorage<SessionUserState>> userStateStorage,
              Ref<ISessionStorage<FreeSpinsDataDto>> freeSpinsStorage,
              Ref<ISessionStorage<PrevSpinState>> prevSpinStorage,
              Ref<ISessionStorage<SlotDto::BonusGame>> bonusGameStorage);

  Task<std::optional<GetSlotStateDtoResponse>> GetSlotStateDto() override;
  Task<std::optional<DataDto<SlotSpinActionDataDto>>> Spin(SlotSpinEntity spinEntity) override;
  Task<SlotMissionsDataDto> GetMissionsDto() override;
  Task<SlotHourlyBonusDataDto> GetHourlyBonusDto() override;
  Task<SlotPiggyBankDataDto> GetPiggyBankDataDto() override;
  Task<std::optional<GetSlotStateDtoResponse>> GetSlotBackendStateDto() override;

 private:
  template <class T>
  bool IsUsable(const std::string& path, const ActionResult<T>& reply) const;
  bool OwnsStorages() const;
  std::string AppPublicId() const;

  std::string slotId;
  Ref<BackendActions> actions;
  Ref<IFormBuilder> formBuilder;
  Ref<IAppDebugProvider> debug;
  Ref<ISessionStorage<AppInfoDto>> appInfoStorage;
  Ref<IBackendAppInfoManager> appInfoManager;
  Ref<ISessionStorage<UserDataDto>> userDataStorage;
  Ref<ISessionStorage<SessionUserState>> userStateStorage;
  Ref<ISessionStorage<FreeSpinsDataDto>> freeSpinsStorage;
  Ref<ISessionStorage<PrevSpinState>> prevSpinStorage;
  Ref<ISessionStorage<SlotDto::BonusGame>> bonusGameStorage;
};

}  // namespace slot
