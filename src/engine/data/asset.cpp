/*
 * Keeps the process-wide list of registered asset types, finds them by name, and passes the
 * untyped halves of the loading templates to the current device's store.
 */
#include "engine/data/asset.h"

#include "engine/data/asset_store.h"

namespace potluck {
namespace {

// Filled before the program starts, and only read afterwards.
std::vector<const AssetType*>& RegisteredTypes() {
  // Made on the first call, so the list exists for whichever static REGISTER_ASSET object is
  // constructed first.
  static std::vector<const AssetType*> types;
  return types;
}

}  // namespace

// Without a slash, rfind gives npos, and npos + 1 wraps to 0: the whole path is the name.
std::string_view Asset::assetName() const { return std::string_view(assetPath_).substr(assetPath_.rfind('/') + 1); }

void AssetType::Register() const { RegisteredTypes().push_back(this); }

const AssetType* AssetType::Find(std::string_view name) {
  for (const AssetType* type : RegisteredTypes()) {
    if (type->name == name) return type;
  }
  return nullptr;
}

Asset* asset_detail::Load(std::string_view path, TypeTest isWanted) {
  return AssetStore::Current().Load(path, isWanted);
}

std::vector<Asset*> asset_detail::LoadFolder(std::string_view folder) {
  return AssetStore::Current().LoadFolder(folder);
}

}  // namespace potluck
