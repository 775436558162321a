#include "scenes/economy/avatar.h"

#include "engine/anim/animator.h"
#include "foundation/data/data_base.h"

namespace potluck::scenes {
namespace {

// Hair and clothes are drawn on a sheet of 220 by 330 units, heads and faces on a square of 160 inside it.
constexpr Vec2 kSheet{220, 330};
constexpr Vec2 kHeadFrom{30 / kSheet.x, 69 / kSheet.y};
constexpr Vec2 kHeadTo{190 / kSheet.x, 229 / kSheet.y};
constexpr Vec2 kNeck{0.5f, 0.27f};

// The cosmetics name this template for every emotion.
void BuildEmotion(Node root) {
  auto& emotion = root.Inset(0).Add<EmotionUI>();
  emotion.image = root.Picture("Features");
  emotion.imageAdditional = root.Picture("Accessory");
}

// The head is in two layers, one each side of the body, which move as one.
Node MovingLayer(Node chef, AvatarImageController& avatar, std::string name, float height) {
  const float unit = height / kSheet.y;
  const auto breathe = AnimationClip().Y({{0, 0}, {1.3f, -2.5f * unit}, {2.6f, 0}}).Looping();
  const auto react = AnimationClip()
                         .Y({{0, 0}, {0.12f, 8 * unit}, {0.3f, 0}})
                         .Rotation({{0, 0}, {0.12f, 7}, {0.3f, -6}, {0.48f, 3}, {0.6f, 0}});

  Node layer = chef.Child(std::move(name)).Pivot(kNeck);
  auto& animator = layer.Add<Animator>();
  animator.states = {{.name = "Idle", .clip = breathe},
                     {.name = "React", .clip = react, .trigger = "DoEmotion", .next = "Idle"}};
  avatar.HeadAnimators.push_back(animator);
  return layer;
}

}  // namespace

Node BuildAvatar(Node parent, std::string name, float height, AvatarImageController::Type type) {
  DefineTemplate("Avatar/Emotion", BuildEmotion);

  Node chef = parent.Child(std::move(name)).Size(kSheet * (height / kSheet.y)).At(kBottom);
  auto& avatar = chef.Add<AvatarImageController>();
  avatar.type = type;
  avatar.db = DataBase::instance->cosmeticsDB;

  avatar.headBackImage = MovingLayer(chef, avatar, "Behind", height).Picture("Hair");
  avatar.bodySkinImage = chef.Picture("Neck");
  avatar.bodyImage = chef.Picture("Cloth");
  avatar.bodyShadow = chef.Picture("Trim");
  avatar.headShadow = chef.Picture("Shadow");

  Node head = MovingLayer(chef, avatar, "Head", height);
  avatar.hatImage = head.Picture("Skin").Region(kHeadFrom, kHeadTo);
  avatar.faceSpawnParent = head.Child("Face").Region(kHeadFrom, kHeadTo);
  avatar.headImage = head.Picture("Hair");
  return chef;
}

}  // namespace potluck::scenes
