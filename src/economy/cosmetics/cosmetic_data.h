#pragma once

#include <string>
#include <vector>

#include "economy/items/unlockable.h"
#include "engine/core/template.h"
#include "engine/data/asset.h"
#include "match/face_enum.h"

namespace potluck {

class CosmeticBodyData;
class CosmeticFaceData;
class CosmeticHeadData;

// One of the five parts of an outfit.
class UnlockableCosmeticPart : public Unlockable {};

// A hair, or the skin of a head.
class HeadVariance : public UnlockableCosmeticPart {
 public:
  CosmeticHeadData* headData = nullptr;

 private:
  std::unique_ptr<Purchasable> Clone() const override { return std::make_unique<HeadVariance>(*this); }
};

// A cloth, or the skin of a body.
class BodyVariance : public UnlockableCosmeticPart {
 public:
  CosmeticBodyData* bodyData = nullptr;

 private:
  std::unique_ptr<Purchasable> Clone() const override { return std::make_unique<BodyVariance>(*this); }
};

// One emotion of a face.
class EmotionVariance : public UnlockableCosmeticPart {
 public:
  Template faceTemplate;  // carries an EmotionUI
  FaceEnum faceType = FaceEnum::smug;
  FIELDS_AFTER(Unlockable, Keyed("template", faceTemplate), faceType)

  CosmeticFaceData* faceData = nullptr;

 private:
  std::unique_ptr<Purchasable> Clone() const override { return std::make_unique<EmotionVariance>(*this); }
};

// A head, a body or a face, with its variants.
class CosmeticData : public Asset {
 public:
  std::string cosmeticSetName;
  std::string description;
  FIELDS(cosmeticSetName, description)

  // Its hairs, cloths or emotions; never its skins.
  virtual std::vector<Unlockable*> variants() = 0;
  virtual Unlockable* returnDefaultVariance();
  bool CheckAnyVariantUnlocked();

  // A set goes by the texts of its first variant.
  std::string locName();
  std::string locDesc();
};

// Every head and every body lists the same skin colours in the same order.
class CosmeticHeadData : public CosmeticData {
 public:
  Sprite shadowImage;
  std::vector<HeadVariance> hairVars;
  std::vector<HeadVariance> skinVars;
  FIELDS_AFTER(CosmeticData, shadowImage, hairVars, skinVars)

  std::vector<Unlockable*> variants() override;
  std::vector<Unlockable*> skins();
  HeadVariance* SkinAt(int position);  // the first skin for a position that it lacks
  void OnValidate() override;
};

class CosmeticBodyData : public CosmeticData {
 public:
  std::vector<BodyVariance> clothVar;
  std::vector<BodyVariance> skinVar;
  FIELDS_AFTER(CosmeticData, clothVar, skinVar)

  std::vector<Unlockable*> variants() override;
  Unlockable* returnDefaultVariance() override;
  BodyVariance* SkinAt(int position);  // the first skin for a position that it lacks
  void OnValidate() override;
};

class CosmeticFaceData : public CosmeticData {
 public:
  std::vector<EmotionVariance> variances;
  FIELDS_AFTER(CosmeticData, variances)

  std::vector<Unlockable*> variants() override;
  bool IsVariantUnlocked(std::string_view index) const;  // a position as text, such as "03"
  void OnValidate() override;
};

// The variant with that id, or none.
template <class Variant>
Variant* FindVariant(std::vector<Variant>& variants, std::string_view itemID) {
  for (Variant& variant : variants) {
    if (variant.itemID == itemID) return &variant;
  }
  return nullptr;
}

}  // namespace potluck
