/*
 * Collects everything a run wants to write and puts it on disk in one go at the end. WriteFile and
 * MarkChanged only take notes; Commit turns the marked assets into texts, drops files that would
 * not change, writes drafts and then renames them into place. The first error stays in error_ and
 * makes Commit return false.
 */
#include "tools/import/project.h"

#include <fstream>

#include "engine/core/lists.h"
#include "engine/core/strings.h"

namespace potluck::import_tool {
namespace {

namespace fs = std::filesystem;

// The draft stands beside its file, as in "shops.txt.draft", so the rename stays within one
// folder.
fs::path DraftOf(fs::path file) { return file += ".draft"; }

bool WriteDraft(const fs::path& file, const std::string& text) {
  // Binary mode keeps line ends as they are on every platform.
  std::ofstream draft(DraftOf(file), std::ios::binary);
  draft << text;
  // Closing flushes the buffer, so the test after it also catches a write that fails only then.
  draft.close();
  return draft.good();
}

}  // namespace

// The order of the members matters: files_ is built from root_, and store_ from files_.
Project::Project(fs::path root) : root_(std::move(root)), files_(root_ / "Assets"), store_(files_) {}

std::optional<std::string> Project::ReadFile(const std::string& path) {
  std::optional<std::string> text = ReadWholeFile(root_ / path);
  if (!text) Fail(Format("{}: cannot be read", path));
  return text;
}

void Project::WriteFile(const std::string& path, std::string text) { pendingFiles_[path] = std::move(text); }

void Project::MarkChanged(const Asset& asset) {
  // Several operations may change the same asset; it is kept once, so it is staged once.
  if (!Contains(changedAssets_, &asset)) changedAssets_.push_back(&asset);
}

// Every file is drafted before any is replaced, so a full disk or a missing folder changes nothing.
bool Project::Commit() {
  if (failed()) return false;
  StageChangedAssets();
  // A file that already holds this text is left untouched on disk.
  std::erase_if(pendingFiles_, [&](const auto& file) { return ReadWholeFile(root_ / file.first) == file.second; });
  for (const auto& [path, text] : pendingFiles_) {
    if (!WriteDraft(root_ / path, text)) Fail(Format("{}: cannot be written; does its folder exist?", path));
  }
  for (const auto& [path, text] : pendingFiles_) {
    std::error_code error;
    // Once anything has failed, the loop renames nothing more and only clears away the drafts.
    // After a successful rename there is no draft left, and the remove does nothing.
    if (!failed()) fs::rename(DraftOf(root_ / path), root_ / path, error);
    if (error) Fail(Format("{}: {}", path, error.message()));
    fs::remove(DraftOf(root_ / path), error);
  }
  pendingFiles_.clear();
  return !failed();
}

void Project::Fail(std::string message) {
  if (!failed()) error_ = std::move(message);
}

// Saving an asset that was read only in part would lose the rest of it.
bool Project::AreAssetsSound() {
  if (!store_.errors().empty()) Fail("Assets/" + store_.errors().front());
  return store_.errors().empty();
}

void Project::StageChangedAssets() {
  std::vector<std::string> texts = store_.FileTexts(changedAssets_);
  // The texts are matched to the assets by index.
  for (size_t i = 0; i < texts.size(); ++i) {
    WriteFile("Assets/" + AssetStore::FileOf(changedAssets_[i]->assetPath()), std::move(texts[i]));
  }
}

}  // namespace potluck::import_tool
