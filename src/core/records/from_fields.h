#pragma once

#include "core/prelude.h"
#include "platform/json/fields.h"

namespace core {

/// Reads a record by its field list, for a `ReadJson` that exists only to have that list compiled once.
template <class T>
T FromFields(const Json& json) {
  T record;
  JsonContext context;
  ReadFields(json, record, context);
  return record;
}

}  // namespace core
