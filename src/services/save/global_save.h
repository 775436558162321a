#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/data/record.h"

namespace potluck {

// The settings that belong to the phone and not to the player. Whoever changes one calls `Save`.
class GlobalSave {
 public:
  struct GlobalData {
    struct Resolution {
      float x = 0;
      float y = 0;
      FIELDS(x, y)
    };

    static constexpr int kMostPixels = 1 << 15;  // a side of any display there is

    GlobalData();

    void CheckDefaultResolution();  // measures it when none is stored, or one that no display has
    void SetToCurrentQualitySetting() const;
    void SetResolutionMultiplier(float value) const;

    bool firstInstallation = true;
    bool tiltMode = false;
    std::string language;
    std::string promotionRefreshId;
    int powerSave = 1;      // 0 high, 1 medium, 2 low quality
    Resolution defaultRes;  // the display's own, in pixels
    FIELDS(firstInstallation, tiltMode, language, promotionRefreshId, powerSave, defaultRes)
  };

  static constexpr char fileName[] = "global";

  static inline PerDevice<GlobalData> data;
  static inline StaticEvent<> OnGlobalSaved;  // after a file has been read

  static bool Load();  // false, and writes the file, when there is none that can be read
  static void Save();
};

}  // namespace potluck
