#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/host.h"
#include "engine/render/painter.h"
#include "hosts/web/packed_assets.h"

namespace potluck {

// The browser's storage for this site, one entry a file. A full storage fails the write and keeps the old entry.
class BrowserStorage final : public Storage {
 public:
  std::optional<std::string> Read(std::string_view name) const override;
  bool Write(std::string_view name, std::string_view contents) override;
  bool Append(std::string_view name, std::string_view more) override;
  void Delete(std::string_view name) override;
  void DeleteAll() override;
};

// The page's WebGL canvas, with the browser's own text and SVG rasterising. An SVG's texture has its size at once and
// its picture a moment later, once the browser has decoded it.
class BrowserPainter final : public Painter {
 public:
  float MeasureText(std::string_view text) override;
  Texture RasterizeText(std::string_view text, float size, float grow) override;
  Texture RasterizeSvg(std::string_view svg, int width, int height) override;
  void Release(TextureId texture) override;
  void Draw(
      const DrawList& list) override;  // one device's: the page keeps what it shows for a list the same as the last
};

// A phone's browser, or any other, as the game's one phone.
class WebHost final : public Host {
 public:
  WebHost(std::string assetArchive, bool verbose);

  const SystemInfo& info() const override { return info_; }
  DateTime UtcNow() const override;
  uint64_t SecretBits() override;
  const AssetFiles& assets() const override { return assets_; }
  Storage& storage() override { return storage_; }
  Painter* painter() override { return &painter_; }
  std::unique_ptr<Socket> Connect(std::string_view path) override;
  void WriteLog(const LogEntry& entry) override;
  void OpenUrl(std::string_view url) override;
  void ShowKeyboard(KeyboardKind kind, const Rect& field) override;
  void HideKeyboard() override;

  void NoticeGyroscope() { info_.hasGyroscope = true; }
  // The game asks the date often within a frame, and one reading a frame is all that it needs.
  void BeginFrame();

 private:
  PackedAssets assets_;
  BrowserStorage storage_;
  BrowserPainter painter_;
  bool verbose_;
  SystemInfo info_;
  std::optional<DateTime> frameNow_;
};

}  // namespace potluck
