#pragma once

namespace potluck {

class BodyVariance;
class EmotionVariance;
class HeadVariance;
class Json;

// An outfit: five parts of the cosmetics catalogue.
struct AvatarCosmeticSet {
  HeadVariance* hairVar = nullptr;
  HeadVariance* skinVar = nullptr;
  BodyVariance* bodyVar = nullptr;
  BodyVariance* bodySkinVar = nullptr;
  EmotionVariance* faceVar = nullptr;

  bool isNull() const { return !hairVar || !skinVar || !bodyVar || !bodySkinVar || !faceVar; }
  bool operator==(const AvatarCosmeticSet&) const = default;
};

// A file holds each part's item id. Reading looks them up in the registry's catalogue, and so gives a whole outfit.
Json EncodeJson(const AvatarCosmeticSet& outfit);
bool DecodeJson(const Json& json, AvatarCosmeticSet& outfit);

}  // namespace potluck
