#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/user_data.h"
#include "platform/async/object.h"

// What every backend request and reply is wrapped in.

namespace core {

/// The base of every record that is posted as a JSON body.
struct BackendRequestBase {};

struct BackendResponseBase {
  bool success = false;
  std::vector<std::string> errors;

  void Fields(auto& field) {
    field("success", success);
    field("errors", errors);
  }
};

/// An action's own result, and the player's state after it.
template <class T>
struct DataDto {
  std::optional<T> actionData;
  Ref<const UserDataDto> userData;

  void Fields(auto& field) {
    field("actionData", actionData);
    field("userData", userData);
  }
};

template <class T>
struct BackendActionResponse : BackendResponseBase {
  std::optional<DataDto<T>> data;

  void Fields(auto& field) {
    BackendResponseBase::Fields(field);
    field("data", data);
  }
};

/// The base of action data that carries its own errors.
struct BackendDtoBase {
  std::vector<std::string> errors;

  void Fields(auto& field) { field("errors", errors); }
};

struct TokenDto {
  std::string apiToken;

  void Fields(auto& field) { field("apiToken", apiToken); }
};

struct BackendTokenResponse : BackendResponseBase {
  Ref<const TokenDto> data;

  void Fields(auto& field) {
    BackendResponseBase::Fields(field);
    field("data", data);
  }
};

}  // namespace core
