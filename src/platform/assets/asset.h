#pragma once

#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/async/object.h"
#include "platform/json/fields.h"

namespace platform {

/// An unknown key, a bundle that cannot be had or trusted, or malformed content. The message names the file.
class AssetError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Something loaded by its catalog key, shared by all who load that key. It lives while it has unreleased loads or
/// anybody refers to it, and keeps the assets that it names alive.
class Asset : public virtual Object {
 public:
  /// "Kit/GreenButton"; empty for an asset that was made in code.
  const std::string& GetKey() const { return key; }
  /// The key without its folder: "GreenButton".
  std::string GetName() const { return key.substr(key.rfind('/') + 1); }

  /// False once every load of it has been released.
  bool HasLoads() const { return loads > 0; }

 protected:
  Ref<Asset> GetDependency(const std::string& dependencyKey) const { return dependencies.at(dependencyKey); }

 private:
  friend class AssetLibrary;

  std::string key;
  std::unordered_map<std::string, Ref<Asset>> dependencies;
  Ref<const void> bundle;  // stays open for the next asset that is wanted from it
  int loads = 0;
};

/// The asset as a T. Throws `AssetError` if it is of another type; null stays null.
template <class T>
Ref<T> AssetAs(const Ref<Asset>& asset) {
  Ref<T> typed = std::dynamic_pointer_cast<T>(asset);
  if (asset && !typed) {
    const Asset& actual = *asset;
    throw AssetError("\"" + actual.GetKey() + "\" is a " + TypeName(typeid(actual)) + ", not a " + TypeName<T>());
  }
  return typed;
}

/// The context in which content is read: `ReadInto(json, value, context)` is strict, and fills `Ref<Sprite>` and other
/// asset fields from their keys.
class AssetContext : public JsonContext {
 public:
  using Lookup = std::function<Ref<Asset>(const std::string& key)>;

  explicit AssetContext(Lookup lookup) : lookup(std::move(lookup)) { strict = true; }

  /// Makes that asset a dependency of the one being read. Null while it is not loaded yet: see `AssetFinisher`.
  Ref<Asset> Get(const std::string& key) const { return lookup(key); }

  /// The asset that a field's value stands for.
  virtual Ref<Asset> Resolve(const Json& reference) { return Get(reference.AsString()); }

 private:
  Lookup lookup;
};

/// An asset's file, and what the catalog says about it.
struct AssetSource {
  std::string key;
  std::string bytes;
  Json meta;
};

/// The main-thread half of decoding: it makes the asset. If it asks the context for assets that are not loaded yet,
/// its result is dropped, they are loaded, and it runs again; one that asks for none runs once.
using AssetFinisher = std::function<Ref<Asset>(AssetContext& context)>;

/// The background half: it parses or decompresses, creates no `Object`, and throws on a malformed file.
///
///   library.AddKind("animator", [](AssetSource source) -> AssetFinisher {
///     return [json = Json::Parse(source.bytes)](AssetContext& context) {
///       auto animator = Make<AnimatorAsset>();
///       ReadInto(json, *animator, context);
///       return animator;
///     };
///   });
using AssetDecoder = std::function<AssetFinisher(AssetSource source)>;

namespace detail {

/// Null and "" stand for no asset.
Ref<Asset> ReadAssetReference(const Json& json, JsonContext& context);

}  // namespace detail

template <std::derived_from<Asset> T>
struct JsonCodec<Ref<T>> {
  static void Read(const Json& json, Ref<T>& asset, JsonContext& context) {
    try {
      asset = AssetAs<T>(detail::ReadAssetReference(json, context));
    } catch (const AssetError& error) {
      throw JsonError(error.what());
    }
  }

  static Json Write(const Ref<T>& asset) { return asset ? Json(asset->GetKey()) : Json(); }
};

}  // namespace platform
