#pragma once

#include <unistd.h>

#include <filesystem>

#include "support/game_test.h"

namespace potluck {

// The whole game with its files, the server's and the phones', in a folder of their own: they outlive a restart as on
// a real server.
class KeptFilesTest : public GameTest {
 protected:
  KeptFilesTest() : KeptFilesTest(FreshFolder()) {}
  ~KeptFilesTest() override { std::filesystem::remove_all(folder_); }

 private:
  explicit KeptFilesTest(std::filesystem::path folder) : GameTest({.dataFolder = folder}), folder_(std::move(folder)) {}

  static std::filesystem::path FreshFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / Format("kept-files-{}", getpid());
    std::filesystem::remove_all(folder);
    return folder;
  }

  const std::filesystem::path folder_;
};

}  // namespace potluck
