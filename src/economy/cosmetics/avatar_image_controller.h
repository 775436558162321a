#pragma once

#include <vector>

#include "economy/cosmetics/avatar_cosmetic_set.h"
#include "engine/core/core.h"
#include "match/face_enum.h"

namespace potluck {

class Animator;
class CosmeticDB;
class CosmeticFaceData;
class Image;

// Shows one emotion of a face.
class EmotionUI : public Component {
 public:
  Ref<Image> image;
  Ref<Image> imageAdditional;
  EmotionVariance* data = nullptr;

  void ApplyImage();
};

// Draws a chef from an outfit, in layers, and switches the face between its emotions.
class AvatarImageController : public Component {
 public:
  // A lobby chef wears the outfit's own emotion; the others rest at idle. One in a match also reacts to its end.
  enum class Type { lobby, inGame, shop };

  // Set by the scene.
  bool applyMyCharacterOnEnable = false;  // and follow the wardrobe from then on
  bool applyRandomCharacterOnEnable = false;
  bool applyRandomEmotionOnEnable = false;
  Type type = Type::inGame;
  Ref<Image> bodyImage, bodySkinImage;
  Ref<Image> bodyShadow;  // the cloth's second picture
  Ref<Image> headImage;   // the hair
  Ref<Image> headShadow;
  Ref<Image> hatImage;       // the skin of the head
  Ref<Image> headBackImage;  // the hair behind the head
  Ref<Object> faceSpawnParent;
  float emotionDuration = 1;  // seconds
  std::vector<Ref<Animator>> HeadAnimators;
  CosmeticDB* db = nullptr;

  AvatarCosmeticSet currentOutLook;
  bool doneApplyCharacter = false;

  // Cheap enough to call every frame.
  void ApplyCharacter(const AvatarCosmeticSet& outfit);
  void ApplyCharacter(HeadVariance* hairVar, HeadVariance* skinVar, BodyVariance* bodyVar, BodyVariance* bodySkinVar,
                      EmotionVariance* faceVar);
  void ApplyMyCharacter();
  AvatarCosmeticSet ApplyRandomCharacter();

  // With `hvDuration` the face returns to idle by itself.
  void ShowEmotion(FaceEnum faceType, bool hvDuration, bool callAnimation);
  void ApplyRandomEmotion();

 private:
  struct EmotionPair {
    Ref<Object> obj;
    EmotionVariance* data = nullptr;
  };

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void DrawBody(const AvatarCosmeticSet& outfit);
  void DrawHead(const AvatarCosmeticSet& outfit);
  void SpawnFaces(CosmeticFaceData* face);
  void SwitchFace(FaceEnum faceType);
  Routine ResetFaceToIdle();
  void LevelEvents_OnTimeOut();

  CosmeticFaceData* spawnedFace_ = nullptr;
  std::vector<EmotionPair> emotions;
  int currentEmotions = 0;
};

}  // namespace potluck
