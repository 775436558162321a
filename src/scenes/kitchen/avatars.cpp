/*
 * Builds the chefs and customers around the kitchen's tables, and the short-lived bubbles and
 * effects that appear over them. BuildChef and BuildCustomer each create a node, add its slot
 * component and fill that component's fields with the parts they make, so the slot can show, hide
 * and move them later. The bubbles are registered as templates instead, and a chef's fields refer
 * to them by name. A name stored in such a field therefore has to match the one given to
 * DefineBubbleTemplates.
 */
#include "foundation/aids/poke_pulse_script.h"
#include "foundation/panels/panel_motion.h"
#include "foundation/sound/sfx_table_sound.h"
#include "kitchen/avatars/customer_slot.h"
#include "kitchen/requests/item_request_display.h"
#include "scenes/economy/avatar.h"
#include "scenes/kit/sounds.h"
#include "scenes/kitchen/kitchen_pieces.h"
#include "scenes/kitchen/looks.h"

namespace potluck::scenes {
namespace {

// customerNumber is reduced modulo this to pick a picture, so customer_0 to customer_2 are in use;
// customer number 7 gets customer_1.
constexpr int kCustomerLooks = 3;
// Pictures customer_face_0 to customer_face_8. A face's index in the slot's `emojis` is the number
// in its picture's name, so the two must keep the same order.
constexpr int kCustomerFaces = 9;
constexpr int kFreeSlotMarkers = 4;

// Bubbles.

void BuildEmoji(Node root) {
  auto& emoji = root.Size(132).Add<Emoji>();
  UIController& panel = AddPanel(root, PanelMotion::Pop);
  panel.onHideAction = UIController::OnHideAction::Destory;
  panel.onShow.Wire(emoji, &Emoji::DelayDestroyEmoji);

  Node disc = root.Box("Disc", kWhite, Image::kRound).Outline(6, kit::kInk);
  emoji.backdrop = disc;
  // The name serves twice: "sent" names the node and picks the picture Kitchen/emoji_sent. The
  // pictures lie on one disc and start hidden, so just the disc shows until one of them is
  // activated.
  const auto picture = [&](const char* name) {
    return disc.Picture(name, Format("Kitchen/emoji_{}", name)).Inset(18).Hidden();
  };
  emoji.failSend = picture("send_failed");
  emoji.failRecieve = picture("table_full");
  emoji.sended = picture("sent");
  emoji.recieved = picture("received");
  emoji.completedOrder = picture("order_done");
  emoji.ready = picture("ready");
  emoji.poke = picture("poke");
  emoji.burning = picture("burning");
  emoji.slotFree = picture("slot_free");
  emoji.ready->AddComponent<SFX_Object>().Enable = true;
}

void BuildRequestBubble(Node root) {
  root.Size(92).Add<RequestBubble>().image = root.Picture("Item").Inset(-4);
  AddPanel(root, PanelMotion::Pop).onHideAction = UIController::OnHideAction::Destory;
}

void BuildPhraseBubble(Node root) {
  constexpr float kSeconds = 2.6f;
  auto& message = root.Inset(0).Add<ChatMessageScript>();
  message.phraseText = kit::Body(SpeechBubble(root, "Bubble"), "Phrase").PlainText().Inset({18, 10});
  // The clip also ends the bubble's life. It swells to 1.08 by 0.15 s, settles at full size at
  // 0.25 s, starts to fade at 2.4 s and calls DestroyThis at 2.6 s, once the alpha has reached 0.
  // Changing kSeconds moves the fade and the end together.
  Animate(root, AnimationClip()
                    .Scale({{0, 0.5f}, {0.15f, 1.08f}, {0.25f, 1}})
                    .Alpha({{kSeconds - 0.2f, 1}, {kSeconds, 0}})
                    .At(kSeconds, {message, &ChatMessageScript::DestroyThis}));
  kit::SoundOnEnable(root, "chat");
}

void BuildPokePulse(Node root) {
  root.Inset(0).Add<PokePulseScript>().timeUntilDestroy = 0.7f;
  // The second ring starts 0.15 s after the first and has faded out at 0.65 s, just inside the 0.7
  // s set above. A longer delay or clip needs a longer timeUntilDestroy too.
  for (const float delay : {0.f, 0.15f}) {
    Animate(root.Picture("Ring", "Kitchen/fx_ring"),
            AnimationClip().Scale({{delay, 0}, {delay + 0.5f, 1.5f}}).Alpha({{delay + 0.2f, 1}, {delay + 0.5f, 0}}));
  }
}

void BuildPokeGreeting(Node root) {
  // The text finishes rising and fading at 0.9 s, the same time as timeUntilDestroy, so the two
  // have to be changed together.
  root.Inset(0).Add<PokePulseScript>().timeUntilDestroy = 0.9f;
  Animate(kit::Outlined(root, "Hey", Term("Kitchen/Hey"), kit::kTitleText, kit::kYellow).OneLine().Rotate(8),
          AnimationClip()
              .Scale({{0, 0}, {0.12f, 1.3f}, {0.25f, 1}})
              .Y({{0.3f, 0}, {0.9f, 50}})
              .Alpha({{0.6f, 1}, {0.9f, 0}}));
}

// A chef's parts.

Node Marker(Node root, const char* name, const char* picture, Vec2 offset) {
  Node marker = root.Picture(name, picture).Size(110).Move(offset.x, offset.y).Hidden();
  AddPanel(marker, PanelMotion::Pop);
  return marker;
}

Node Halo(Node root, const char* name, Color color) {
  Node halo = root.Box(name, color.WithAlpha(0.8f), Image::kRound).Outline(8, kWhite).Size(330).Move(0, 30).Hidden();
  AddPanel(halo, PanelMotion::Pop);
  return halo;
}

// The local player's plate differs in its thicker cream outline and the extra "You" label; the
// name and the dots are built alike for everyone.
void BuildNamePlate(Node root, CharacterSlot& chef, bool isLocal) {
  Node plate =
      root.Box("Plate", kit::kStone, Image::kRound).Outline(isLocal ? 9 : 6, isLocal ? kit::kCream : kit::kInk);
  chef.characterBGcolor = plate.Size(260, 76).At(kBottom, {0, 54});
  chef.characterName = kit::Outlined(plate, "Name", "", kit::kBodyText).OneLine().PlainText().Inset({20, 6});
  if (isLocal)
    kit::Outlined(plate, "You", Term("Kitchen/You"), kit::kSmallText, kit::kYellow)
        .Size(120, 44)
        .CenterAt(kTopLeft, {30, 12})
        .Rotate(12);

  Node dots = root.Row("Free Slots", 8).Height(28).At(kBottom, {0, 16});
  for (int i = 0; i < kFreeSlotMarkers; ++i) {
    Node dot = dots.Box("Slot", kit::kSoftInk, Image::kRound).Outline(4, kit::kInk).Size(28);
    // Each new dot goes in at the front, so the list runs against the row: with four markers,
    // currentEmptySlot[0] is the last dot built and currentEmptySlot[3] the first. The slot gets
    // the inner cream disc, and the darker ring around it stays when that disc is hidden.
    chef.currentEmptySlot.insert(chef.currentEmptySlot.begin(), dot.Box("Free", kit::kCream, Image::kRound).Inset(4));
  }
}

ItemRequestDisplay& BuildRequestDisplay(Node root) {
  Node bubble =
      SpeechBubble(root, "Requests").Height(124).HugWidth().AsRow().Padding({16, 0}).CenterAt(kTop, {0, 92}).Hidden();
  auto& display = kit::PopIn(bubble).Add<ItemRequestDisplay>();
  display.requestItemPrefab = "Kitchen/RequestBubble";
  display.requestTextPrefab = "Kitchen/PhraseBubble";
  display.requestSpawnLocation = bubble.Row("Items", 10);
  // Phrases spawn under `root` and not under the bubble, because the bubble starts hidden and
  // would hide them with it. The size and place match the bubble's, so a phrase appears where the
  // requests would.
  display.requestTextSpawnLocation = root.Child("Phrase").Size(320, 124).CenterAt(kTop, {0, 92});
  return display;
}

}  // namespace

CharacterSlot& BuildChef(Node parent, std::string name, bool isLocal) {
  Node root = parent.Child(std::move(name));
  auto& chef = root.Add<CharacterSlot>();
  chef.root = root;
  chef.timeUntilBoardShow = 0.45f;
  root.Child("Reach").Inset(0, -150, 0, 0).BlocksPointer();  // a drop on the request's bubble counts too

  chef.sendHover = Halo(root, "Send", kit::kGreen);
  Node figure = BuildAvatar(root, "Chef", 340, AvatarImageController::Type::inGame).At(kBottom, {0, 104});
  chef.avatarImageController = figure;
  root.Add<PointerHooks>().onDown.Wire(Motion(figure, Squash(0.08f)));
  BuildNamePlate(root, chef, isLocal);

  chef.sendHoverInvalid = Marker(root, "Refused", "Kitchen/cross", {0, 30});
  chef.PeekHover = Marker(root, "Peek", "Kitchen/eye", {0, 170});
  chef.playerReadyContainer = Marker(root, "Ready", "Kitchen/tick", {100, -40});
  chef.requestDisplay = BuildRequestDisplay(root);
  chef.popUpSpawn = root.Child("Tool Effects").Size(0).Move(0, -80).Scale(0.7f);
  chef.pokePulseSpawn = root.Child("Poke Pulse").Size(260).Move(0, 30);
  chef.pokeTextSpawn = root.Child("Poke Text").Size(300, 110).Move(0, 150);
  chef.emojiSpawnPoint = root.Child("Emoji").Size(0).Move(104, 120);
  chef.ForceTouchPulsePrefab = "Kitchen/PokePulse";
  chef.ForceTouchHeyPrefab = "Kitchen/PokeGreeting";
  return chef;
}

CustomerSlot& BuildCustomer(Node parent, int index) {
  Node root = parent.Child(Format("Customer {}", index)).Hidden();
  auto& customer = root.Add<CustomerSlot>();
  customer.root = root;
  // The slot is built hidden, so this sound goes with the customer's arrival, when the node is
  // activated.
  kit::SoundOnEnable(root, "customer");

  Node figure = root.Picture("Figure").Size(244, 300);
  Animate(figure, AnimationClip().Y({{0, -60}, {0.2f, 14}, {0.32f, 0}}).Alpha({{0, 0}, {0.12f, 1}}));
  // The sprite is worked out again at each refresh, so a slot that is reused for another customer
  // changes its looks without being told. Both captured references point into this customer's own
  // nodes, which also hold the callback.
  figure.Add<EachFrame>().refresh = [&customer, &picture = figure.Get<Image>()] {
    picture.sprite = Format("Kitchen/customer_{}", customer.customerNumber % kCustomerLooks);
  };
  for (int face = 0; face < kCustomerFaces; ++face) {
    customer.emojis.push_back(
        figure.Picture(Format("Face {}", face), Format("Kitchen/customer_face_{}", face)).Size(188).Move(0, 6));
  }
  const kit::BarParts timer = TimerBar(root, 30);
  timer.frame.Width(200).At(kBottom, {0, 4});
  customer.timerFill = timer.fill;
  customer.emojiSpawnPoint = root.Child("Emoji").Size(0).Move(120, 90);
  return customer;
}

// BuildRequestDisplay and BuildChef store four of these names in their prefab fields; renaming a
// template here means changing it there as well.
void DefineBubbleTemplates() {
  DefineTemplate("Kitchen/Emoji", BuildEmoji);
  DefineTemplate("Kitchen/RequestBubble", BuildRequestBubble);
  DefineTemplate("Kitchen/PhraseBubble", BuildPhraseBubble);
  DefineTemplate("Kitchen/PokePulse", BuildPokePulse);
  DefineTemplate("Kitchen/PokeGreeting", BuildPokeGreeting);
}

}  // namespace potluck::scenes
