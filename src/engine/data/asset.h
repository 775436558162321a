#pragma once

// A data asset is a record in a file of its own under Assets/Data/. The file names its type:
//
//   {"$type": "RecipeData", "timerDuration": 60, "toolOutput": "ToolsData/Oven"}
//
// A field of type `T*` holds the path of another asset (under Assets/Data/, without ".json"), or "" for none; cycles
// are fine. A record that derives from `Addressable` and lives inside an asset is addressed as
// "ThemesData/Sushi1#levelDatas[0]". Each asset is loaded once per device, at first use, and lives as long as it.
//
//   class RecipeData : public Asset {     // recipe_data.h
//    public:
//     int timerDuration = 0;
//     ToolData* toolOutput = nullptr;     // a forward declaration will do
//     FIELDS(timerDuration, toolOutput)
//   };
//   REGISTER_ASSET(RecipeData);           // recipe_data.cpp, which includes the types that it points at

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/record.h"

// NOLINTNEXTLINE(bugprone-macro-parentheses): Type names a type
#define REGISTER_ASSET(Type) static const ::potluck::AssetType kAssetType##Type(#Type, static_cast<Type*>(nullptr))

namespace potluck {

class Asset : public Addressable {
 public:
  const std::string& assetPath() const { return assetPath_; }  // "ToolsData/Oven"; empty when not from a file
  std::string_view assetName() const;                          // "Oven"

  // Runs once after loading, when this asset and all that it points at have been read. Sets derived fields and
  // back references.
  virtual void OnValidate() {}

 private:
  friend class AssetStore;
  std::string assetPath_;
};

// The current device's asset at `path`. Logs an error and gives none when it is missing, damaged or of another type.
template <class T>
T* LoadAsset(std::string_view path);

// The current device's assets of type `T`, or derived from it, anywhere under `folder`, in the order of their paths.
template <class T>
std::vector<T*> LoadAllAssets(std::string_view folder);

// How to make, read and write one type of asset. Made by REGISTER_ASSET, before the program starts.
class AssetType {
 public:
  template <class T>
  AssetType(std::string_view name, T*)
      : name(name),
        create([]() -> Asset* { return new T; }),
        read([](RecordReader& reader, const Json& json, Asset& asset) { reader.Read(json, static_cast<T&>(asset)); }),
        write([](RecordWriter& writer, const Asset& asset) { return writer.Write(static_cast<const T&>(asset)); }) {
    Register();
  }

  static const AssetType* Find(std::string_view name);

  std::string_view name;
  Asset* (*create)();
  void (*read)(RecordReader&, const Json&, Asset&);
  Json (*write)(RecordWriter&, const Asset&);

 private:
  void Register() const;
};

namespace asset_detail {

using TypeTest = bool (*)(const Asset&);

template <class T>
bool Is(const Asset& asset) {
  return dynamic_cast<const T*>(&asset) != nullptr;
}

template <class T>
std::vector<T*> OfType(const std::vector<Asset*>& assets) {
  std::vector<T*> found;
  for (Asset* asset : assets) {
    if (T* typed = dynamic_cast<T*>(asset)) found.push_back(typed);
  }
  return found;
}

Asset* Load(std::string_view path, TypeTest isWanted);
std::vector<Asset*> LoadFolder(std::string_view folder);

}  // namespace asset_detail

template <class T>
T* LoadAsset(std::string_view path) {
  return static_cast<T*>(asset_detail::Load(path, asset_detail::Is<T>));
}

template <class T>
std::vector<T*> LoadAllAssets(std::string_view folder) {
  return asset_detail::OfType<T>(asset_detail::LoadFolder(folder));
}

}  // namespace potluck
