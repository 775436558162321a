#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/asset.h"

namespace potluck {

class AssetFiles;

// Owns the data assets of one device, or of one run of the import tool. Loading an asset loads all that it points at.
// What is wrong in a file is logged by file and field, and the rest of the asset is still read.
class AssetStore {
 public:
  explicit AssetStore(const AssetFiles& files) : files_(files) {}
  AssetStore(const AssetStore&) = delete;

  static AssetStore& Current();                      // the current device's
  static std::string FileOf(std::string_view path);  // relative to the Assets folder

  template <class T>
  T* Load(std::string_view path) {
    return static_cast<T*>(Load(path, asset_detail::Is<T>));
  }
  template <class T>
  std::vector<T*> LoadAll(std::string_view folder) {
    return asset_detail::OfType<T>(LoadFolder(folder));
  }
  Asset* Load(std::string_view path, asset_detail::TypeTest isWanted);
  std::vector<Asset*> LoadFolder(std::string_view folder);

  // The texts of the files of these assets, as they stand now, in the same order.
  std::vector<std::string> FileTexts(const std::vector<const Asset*>& assets) const;

  const std::vector<std::string>& errors() const { return errors_; }  // all that has been logged

 private:
  class Reader;
  class Writer;

  struct Entry {
    const AssetType* type = nullptr;
    std::unique_ptr<Asset> asset;  // none when the file is missing or damaged
  };
  struct Unread {
    Entry* entry;
    Json json;
  };
  struct Link {
    std::string place;  // the file and field that ask for it
    std::string address;
    RecordReader::Reference reference;
  };

  Asset* Open(std::string_view path);
  void FinishLoading();
  void Connect(const Link& link);
  void Report(std::string_view place, std::string_view problem);

  const AssetFiles& files_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> errors_;

  // Loading goes in three stages, which is what allows cycles: open, read, connect.
  std::deque<Unread> unread_;
  std::vector<Link> links_;
  std::map<std::string, Addressable*, std::less<>> targets_;  // by address
};

}  // namespace potluck
