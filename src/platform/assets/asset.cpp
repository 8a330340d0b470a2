/*
 * Turns a JSON field into the asset it names through the asset context; null and empty strings
 * pass before that context is demanded.
 */
#include "platform/assets/asset.h"

namespace platform::detail {

Ref<Asset> ReadAssetReference(const Json& json, JsonContext& context) {
  if (json.IsNull() || (json.IsString() && json.AsString().empty())) return nullptr;
  auto* content = dynamic_cast<AssetContext*>(&context);
  if (!content) throw JsonError("only content can refer to an asset: pass its AssetContext to ReadInto");
  return content->Resolve(json);
}

}  // namespace platform::detail
