// The game's programs as tests run them, and a virtual display for their windows.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "hosts/sdl/bitmap.h"
#include "server/real_server.h"

namespace potluck {

inline std::string Program(const char* name) { return BuildFolder() / "bin" / name; }

struct Finished {
  int status;
  std::string output;
};

inline Finished RunToEnd(std::vector<std::string> command) {
  Process process(std::move(command));
  const int status = process.Stop(0);
  return {status, process.output()};
}

// An X server that draws into a file, which reads as a picture of its screen.
class VirtualDisplay {
 public:
  VirtualDisplay()
      : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "720x1280x24", "-br", "-nolisten", "tcp", "-fbdir",
                 folder_.path}) {
    // It prints the number of the display that it found free on a line of its own, among its complaints.
    Eventually([this] {
      for (const std::string& line : Split(server_.output(), '\n')) {
        if (!line.empty() && ParseInt(line)) name = ":" + line;
      }
      return !name.empty();
    });
  }

  // The screen, from the window dump that the server keeps up to date: a header of 32-bit words, a colour table,
  // then rows of 32-bit pixels.
  Bitmap Screen() const {
    const std::string dump = ReadWholeFile(folder_.path / "Xvfb_screen0").value_or("");
    const auto word = [&](size_t index) {
      uint32_t value = 0;
      for (size_t byte = 0; byte < 4; ++byte) value = value << 8 | uint8_t(dump.at(index * 4 + byte));
      return value;
    };
    if (dump.size() < 100 || word(11) != 32) return {};
    const int width = int(word(4)), height = int(word(5)), rowBytes = int(word(12));
    const size_t start = word(0) + 12 * size_t(word(19));
    if (dump.size() < start + size_t(rowBytes) * height) return {};
    Bitmap screen(width, height, {});
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const auto* pixel = reinterpret_cast<const uint8_t*>(dump.data() + start + size_t(y) * rowBytes + x * 4);
        screen.At(x, y) = {pixel[2], pixel[1], pixel[0], 255};  // stored blue first
      }
    }
    return screen;
  }

  std::string name;

 private:
  ScratchFolder folder_;
  Process server_;
};

inline bool SavePicture(Bitmap picture, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                            picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

// A player who has played before, made by the simulator, whose home page the game opens on.
inline std::filesystem::path RegularPlayer(const std::filesystem::path& folder) {
  DiskStorage(folder).Write(
      "start.sim",
      Format("phone ann\ninclude {}\nquit\n", (ProjectFolder() / "tests/journeys/steps/regular_at_home.sim").string()));
  EXPECT_EQ(RunToEnd({Program("potluck-sim"), "--data", folder, folder / "start.sim"}).status, 0);
  std::filesystem::create_directory_symlink(folder / "server", folder / "ann/server");
  return folder / "ann";
}

}  // namespace potluck
