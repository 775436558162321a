// Keeps a second copy of a program off a data folder that one copy uses: two copies on one folder would write over
// each other's files. The system lets go of the lock when the process ends, however it ends, so a copy that was killed
// never keeps the next one out.
#pragma once

#include <filesystem>

namespace potluck::server {

class FolderLock {
 public:
  // Makes the folder when it is missing. A folder that cannot be made or opened is left to whoever uses it to report.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool inUse() const { return inUse_; }  // by another process

 private:
  int folder_ = -1;
  bool inUse_ = false;
};

}  // namespace potluck::server
