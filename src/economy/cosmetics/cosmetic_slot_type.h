#pragma once

namespace potluck {

// What a selection bar of the wardrobe lists: head, face and body list sets, the others variants.
enum class CosmeticSlotType { hair, skin, head, face, emotion, body, costume };

}  // namespace potluck
