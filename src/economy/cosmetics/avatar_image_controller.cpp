/*
 * Dresses an avatar by putting an outfit's pictures on layers and spawning one object for each
 * emotion of its face. The ways to choose an outfit lead to ApplyCharacter, which redraws on a
 * change and then shows the resting emotion. ShowEmotion switches between the spawned faces, and
 * can start a routine that goes back to idle. It needs an applied outfit first, or it logs an
 * error instead of switching.
 */
#include "economy/cosmetics/avatar_image_controller.h"

#include "economy/cosmetics/character_customisation_panel.h"
#include "economy/cosmetics/cosmetic_db.h"
#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "match/level_events.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// A layer without a picture is not drawn.
void SetLayer(Image* layer, const Sprite& picture) {
  if (!layer) return;
  layer->SetEnabled(bool(picture));
  layer->sprite = picture;
}

}  // namespace

void EmotionUI::ApplyImage() {
  if (!data) return;
  SetLayer(image, data->GetImage());
  SetLayer(imageAdditional, data->GetImageAdditional());
}

void AvatarImageController::Awake() {
  if (!applyMyCharacterOnEnable) return;
  // The outfit is taken from the event, because SaveCosmetic raises it before it writes the save;
  // reading the save here would give the old outfit.
  CharacterCustomisationPanel::OnCosmeticSave.Add(this,
                                                  [this](const AvatarCosmeticSet& saved) { ApplyCharacter(saved); });
}

void AvatarImageController::OnEnable() {
  // If both flags are set, the player's own outfit wins over a random one.
  if (applyMyCharacterOnEnable) {
    ApplyMyCharacter();
  } else if (applyRandomCharacterOnEnable) {
    ApplyRandomCharacter();
  }
  if (applyRandomEmotionOnEnable) ApplyRandomEmotion();
}

void AvatarImageController::Start() {
  if (type == Type::inGame) LevelEvents::OnTimeOut.Add(this, &AvatarImageController::LevelEvents_OnTimeOut);
  // Dresses an avatar that nobody has dressed by now; an outfit applied earlier is kept.
  if (!doneApplyCharacter) ApplyCharacter(db->StandardOutFit());
}

void AvatarImageController::ApplyCharacter(HeadVariance* hairVar, HeadVariance* skinVar, BodyVariance* bodyVar,
                                           BodyVariance* bodySkinVar, EmotionVariance* faceVar) {
  ApplyCharacter({hairVar, skinVar, bodyVar, bodySkinVar, faceVar});
}

void AvatarImageController::ApplyCharacter(const AvatarCosmeticSet& outfit) {
  // The flag matters for the first call: an outfit of nulls equals the initial currentOutLook and
  // would otherwise be skipped.
  if (!doneApplyCharacter || outfit != currentOutLook) {
    DrawBody(outfit);
    DrawHead(outfit);
    SpawnFaces(outfit.faceVar ? outfit.faceVar->faceData : nullptr);
    currentOutLook = outfit;
    doneApplyCharacter = true;
  }
  // Runs for an unchanged outfit too, so each call ends a timed emotion and puts the resting face
  // back. The flag above must be set first, since ShowEmotion tests it.
  ShowEmotion(type == Type::lobby && outfit.faceVar ? outfit.faceVar->faceType : FaceEnum::idle, false, false);
}

void AvatarImageController::ApplyMyCharacter() {
  const AvatarCosmeticSet& saved = LocalSaveLoad::data->currentOutLook;
  // One missing part is enough to replace the whole saved outfit with the standard one.
  ApplyCharacter(saved.isNull() ? db->StandardOutFit() : saved);
}

AvatarCosmeticSet AvatarImageController::ApplyRandomCharacter() {
  ApplyCharacter(db->returnRandomOutFit());
  return currentOutLook;
}

void AvatarImageController::DrawBody(const AvatarCosmeticSet& outfit) {
  // Without a cloth the earlier pictures stay, whereas a missing body skin clears its layer.
  if (outfit.bodyVar) {
    SetLayer(bodyImage, outfit.bodyVar->GetImage());
    SetLayer(bodyShadow, outfit.bodyVar->GetImageAdditional());
  }
  SetLayer(bodySkinImage, outfit.bodySkinVar ? outfit.bodySkinVar->GetImage() : Sprite());
}

void AvatarImageController::DrawHead(const AvatarCosmeticSet& outfit) {
  if (const HeadVariance* hair = outfit.hairVar) {
    SetLayer(headImage, hair->GetImage());
    if (hair->headData) SetLayer(headShadow, hair->headData->shadowImage);
  }
  if (!headBackImage) Log::Error("Hair back is not attached! please check avatar");
  SetLayer(headBackImage, outfit.hairVar ? outfit.hairVar->GetImageAdditional() : Sprite());
  if (outfit.skinVar) SetLayer(hatImage, outfit.skinVar->GetImage());
}

void AvatarImageController::SpawnFaces(CosmeticFaceData* face) {
  // Another emotion of the same face needs no new objects, so the spawned ones are kept.
  if (face == spawnedFace_) return;
  spawnedFace_ = face;
  faceSpawnParent->DestroyChildren();
  emotions.clear();
  if (!face) return;

  for (EmotionVariance& emotion : face->variances) {
    EmotionUI* shown = Instantiate<EmotionUI>(emotion.faceTemplate, faceSpawnParent);
    // A skipped emotion makes this list shorter than the face's variances, so an index into one is
    // not an index into the other.
    if (!shown) continue;
    shown->data = &emotion;
    shown->ApplyImage();
    emotions.push_back({shown->object(), &emotion});
  }
}

void AvatarImageController::ApplyRandomEmotion() {
  // Draws from 0 to 50 rest at idle, about half of them; the others pick a face by number.
  const bool staysIdle = Random::Range(0, 100) <= 50;
  ShowEmotion(staysIdle ? FaceEnum::idle : static_cast<FaceEnum>(Random::Range(0, kFaceCount)), false, false);
}

void AvatarImageController::ShowEmotion(FaceEnum faceType, bool hvDuration, bool callAnimation) {
  if (doneApplyCharacter) {
    // A return to idle still pending from an earlier emotion would cut the new one short.
    StopAllRoutines();
    SwitchFace(faceType);
    if (hvDuration) StartRoutine(ResetFaceToIdle());
  } else {
    Log::Error("Avatar is not set!!");
  }

  // The animators are triggered even if no outfit has been applied.
  if (!callAnimation) return;
  for (Animator* animator : HeadAnimators) {
    animator->SetInteger("EmotionID", static_cast<int>(faceType));
    animator->SetTrigger("DoEmotion");
  }
}

// A face that lacks the emotion keeps the one that it has.
void AvatarImageController::SwitchFace(FaceEnum faceType) {
  // The loop runs to its end, so of two entries with the same emotion the later one is shown.
  for (int i = 0; i < Count(emotions); ++i) {
    if (emotions[i].data->faceType == faceType) currentEmotions = i;
  }
  for (int i = 0; i < Count(emotions); ++i) {
    if (emotions[i].obj) emotions[i].obj->SetActive(i == currentEmotions);
  }
}

Routine AvatarImageController::ResetFaceToIdle() {
  co_await Seconds(emotionDuration);
  // ShowEmotion would stop all routines, this one included, so the face is switched directly.
  SwitchFace(FaceEnum::idle);
}

void AvatarImageController::LevelEvents_OnTimeOut() {
  // Depends on the face in the local save, whatever this avatar wears.
  const EmotionVariance* worn = LocalSaveLoad::data->currentOutLook.faceVar;
  if (worn && worn->faceData->IsVariantUnlocked("03")) ShowEmotion(FaceEnum::thanks, false, false);
}

}  // namespace potluck
