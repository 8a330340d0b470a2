/*
 * Turns a product type's name into its enumerator; the match is case-sensitive, and other text,
 * even an empty one, throws.
 */
#include "platform/device/store.h"

#include <stdexcept>

namespace platform {

ProductType ParseProductType(std::string_view name) {
  if (name == "Consumable") return ProductType::Consumable;
  if (name == "NonConsumable") return ProductType::NonConsumable;
  if (name == "Subscription") return ProductType::Subscription;
  throw std::invalid_argument("\"" + std::string(name) + "\" is no product type");
}

}  // namespace platform
