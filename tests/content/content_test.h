#pragma once

#include "engine/text/terms.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_design_data.h"
#include "scenes/game.h"
#include "support/device_test.h"

namespace potluck {

// The shipped assets on a bare device. The importer checks the form of the content; these tests check its sense.
class ContentTest : public DeviceTest {
 protected:
  void SetUp() override {
    UseShippedAssets();
    scenes::DefineGame();
    design = LoadAsset<LevelDesignData>("LevelDesignData");
    ASSERT_THAT(LoggedErrors(), testing::IsEmpty());
  }

  static void ExpectTerm(const std::string& key) { EXPECT_TRUE(Terms::Find(key)) << "no term " << key; }

  static void ExpectPicture(const Sprite& sprite) {
    const std::string untinted = Split(sprite.path, '#').front();
    EXPECT_TRUE(App::Assets().Read("Art/" + untinted + ".svg")) << "no picture " << sprite.path;
  }

  static void ExpectTemplate(const Template& which) { EXPECT_TRUE(IsDefined(which)) << "no template " << which.name; }

  LevelDesignData* design = nullptr;
};

}  // namespace potluck
