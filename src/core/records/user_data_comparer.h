#pragma once

#include "core/records/user_data.h"
#include "framework/utilities/j_extensions.h"

namespace core {

/// Tells whether the player's state has stayed the same.
class IUserDataComparer : public virtual Object {
 public:
  /// True when the two are equal, or both absent.
  virtual bool Compare(const Ref<const UserDataDto>& oldData, const Ref<const UserDataDto>& newData) const = 0;
};

/// Goes by the records' JSON, as the session storage does.
class UserDataComparer final : public IUserDataComparer {
 public:
  bool Compare(const Ref<const UserDataDto>& oldData, const Ref<const UserDataDto>& newData) const override {
    return JExtensions::JSONEquals(oldData.get(), newData.get());
  }
};

}  // namespace core
