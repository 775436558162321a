#pragma once

#include "engine/core/core.h"

namespace potluck {

class Image;

// The picture of a dragged object. It follows the finger, and goes when the match clock runs out.
class GhostObject : public Component {
 public:
  void SetImage(const Sprite& sprite);

  Ref<Image> _image;  // only on the ingredients' ghost

 private:
  void Start() override;
  void Update() override;
};

}  // namespace potluck
