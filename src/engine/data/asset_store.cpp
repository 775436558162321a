/*
 * Loads asset files in stages and turns loaded assets back into text. Open makes an object without
 * its fields and queues its JSON; FinishLoading reads the queue, and each reference met there
 * opens another file and leaves a link. Once the queue is empty the links are connected, and then
 * OnValidate runs. A public load therefore calls FinishLoading after its last Open and before it
 * hands anything out. Writing takes two passes, since the addresses of all records must be known
 * before references can be written.
 */
#include "engine/data/asset_store.h"

#include <optional>
#include <ranges>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_device.h"

namespace potluck {
namespace {

constexpr std::string_view kFolder = "Data/";
constexpr std::string_view kExtension = ".json";
constexpr std::string_view kTypeKey = "$type";

const PerDevice<std::optional<AssetStore>> deviceStore;

// An empty field path stands for the asset itself, as in "ThemesData/Sushi1"; a record inside it
// gets "ThemesData/Sushi1#levelDatas[0]".
std::string AddressIn(const Asset& asset, const std::string& field) {
  return field.empty() ? asset.assetPath() : asset.assetPath() + '#' + field;
}

}  // namespace

class AssetStore::Reader : public RecordReader {
 public:
  Reader(AssetStore& store, const Asset& asset) : store_(store), asset_(asset) {}

 private:
  void OnProblem(std::string_view message) override { store_.Report(Place(), message); }
  void OnUnknownKey(std::string_view key) override { OnProblem(Format("unknown field \"{}\"", key)); }
  void OnAddressable(Addressable& record) override { store_.targets_[AddressIn(asset_, path.Text())] = &record; }

  void OnReference(std::string_view address, Reference reference) override {
    // Only the part before '#' names a file; without one, find gives npos and substr keeps the
    // whole address. Open just queues the file, so a cycle ends at an entry that already exists
    // instead of recursing.
    store_.Open(address.substr(0, address.find('#')));
    // The target may not have been read yet, so the field is filled later, by Connect.
    store_.links_.push_back({Place(), std::string(address), reference});
  }

  std::string Place() const {
    const std::string field = path.Text();
    return FileOf(asset_.assetPath()) + (field.empty() ? "" : ", " + field);
  }

  AssetStore& store_;
  const Asset& asset_;
};

// Learns the address of each record that it writes, and uses those that it knows for references.
class AssetStore::Writer : public RecordWriter {
 public:
  Json WriteAsset(const Entry& entry) {
    asset_ = entry.asset.get();
    // Members keep their order, so the type stands first in the file, ahead of the fields.
    Json file = Json::Object({{std::string(kTypeKey), entry.type->name}});
    const Json fields = entry.type->write(*this, *asset_);
    for (const auto& [key, value] : fields.members()) file.Set(key, value);
    return file;
  }

 private:
  void OnAddressable(const Addressable& record) override { addresses_[&record] = AddressIn(*asset_, path.Text()); }
  // A target whose address has not been noted gives "", which in a file means no reference.
  std::string AddressOf(const Addressable* target) override { return addresses_[target]; }

  const Asset* asset_ = nullptr;
  std::map<const Addressable*, std::string> addresses_;
};

AssetStore& AssetStore::Current() {
  std::optional<AssetStore>& store = *deviceStore;
  return store ? *store : store.emplace(App::Assets());
}

std::string AssetStore::FileOf(std::string_view path) { return Format("{}{}{}", kFolder, path, kExtension); }

Asset* AssetStore::Load(std::string_view path, asset_detail::TypeTest isWanted) {
  Asset* asset = Open(path);
  FinishLoading();
  // The type is checked after loading. An asset of another type stays in the store, and a later
  // call that wants its real type still gets it.
  if (!asset || isWanted(*asset)) return asset;
  Report(FileOf(path), "is not of the type that is needed here");
  return nullptr;
}

std::vector<Asset*> AssetStore::LoadFolder(std::string_view folder) {
  std::string folderPath = Format("{}{}", kFolder, folder);
  // An empty folder gives "Data/", which becomes "Data"; "ToolsData" and "ToolsData/" both become
  // "Data/ToolsData".
  if (folderPath.ends_with('/')) folderPath.pop_back();

  std::vector<Asset*> assets;
  for (std::string_view file : files_.List(folderPath)) {
    if (!file.ends_with(kExtension)) continue;
    // "Data/ToolsData/Oven.json" is cut down to "ToolsData/Oven", the form in which entries_ keeps
    // its keys.
    file.remove_prefix(kFolder.size());
    file.remove_suffix(kExtension.size());
    if (Asset* asset = Open(file)) assets.push_back(asset);
  }
  FinishLoading();
  return assets;
}

std::vector<std::string> AssetStore::FileTexts(const std::vector<const Asset*>& assets) const {
  Writer writer;
  for (const auto& [path, entry] : entries_) {
    if (entry.asset) writer.WriteAsset(entry);  // only for the addresses: records may have moved since loading
  }
  std::vector<std::string> texts;
  // Each asset must come from this store: at() throws for a path that has no entry.
  for (const Asset* asset : assets) texts.push_back(writer.WriteAsset(entries_.at(asset->assetPath())).Pretty() + '\n');
  return texts;
}

// Makes the asset, still without its fields. Each file is tried once, and so reported once.
Asset* AssetStore::Open(std::string_view path) {
  if (const auto known = entries_.find(path); known != entries_.end()) return known->second.asset.get();
  // The entry goes in before anything can fail, so a failed file leaves one without an asset, and
  // the next Open returns null without a second report. Map nodes do not move, so unread_ can keep
  // a pointer to the entry while others are added.
  Entry& entry = entries_[std::string(path)];
  const auto fail = [&](std::string_view problem) {
    Report(FileOf(path), problem);
    return nullptr;
  };

  const std::optional<std::string> text = files_.Read(FileOf(path));
  if (!text) return fail("no such file");
  std::string syntaxError;
  std::optional<Json> json = Json::Parse(*text, &syntaxError);
  if (!json) return fail(syntaxError);
  const std::string& typeName = (*json)[kTypeKey].AsString();
  entry.type = AssetType::Find(typeName);
  if (!entry.type) return fail(Format("\"{}\" names no type of asset: \"{}\"", kTypeKey, typeName));

  entry.asset.reset(entry.type->create());
  entry.asset->assetPath_ = path;
  // typeName refers into this JSON and must not be used from here on. The key is taken out so that
  // only fields reach the reader.
  json->Erase(kTypeKey);
  unread_.push_back({&entry, std::move(*json)});
  return entry.asset.get();
}

void AssetStore::FinishLoading() {
  std::vector<Asset*> loaded;
  // Reading an asset can push more files onto the back. A deque keeps references to its elements
  // valid then, so entry and json hold until the pop that follows the body.
  for (; !unread_.empty(); unread_.pop_front()) {
    const auto& [entry, json] = unread_.front();
    Reader reader(*this, *entry->asset);
    entry->type->read(reader, json, *entry->asset);
    loaded.push_back(entry->asset.get());
  }
  // Every queued file has been read by now, so the targets are known. The list is emptied first,
  // which leaves it clean for loads that an OnValidate may start.
  for (const Link& link : std::exchange(links_, {})) Connect(link);
  // Last found first: what is pointed at mostly gets its turn before what points at it.
  for (Asset* asset : std::views::reverse(loaded)) asset->OnValidate();
}

void AssetStore::Connect(const Link& link) {
  // Targets stay known after a load, so a new asset can also point at records read earlier.
  const auto target = targets_.find(link.address);
  if (target == targets_.end()) return Report(link.place, Format("cannot find \"{}\"", link.address));
  if (!link.reference.assign(link.reference.field, target->second)) {
    Report(link.place, Format("\"{}\" is of another type", link.address));
  }
}

void AssetStore::Report(std::string_view place, std::string_view problem) {
  Log::Error(errors_.emplace_back(Format("{}: {}", place, problem)));
}

}  // namespace potluck
