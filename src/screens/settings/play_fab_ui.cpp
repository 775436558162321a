/*
 * Checks the two names of the account forms while they are typed and shows one marker for the
 * outcome. Each change of text runs through Review, which rewrites the field in capitals, updates
 * the remaining count and tests the length; the handler then picks the marker. The restaurant's
 * field is also locked for as long as its loading marker is shown.
 */
#include "screens/settings/play_fab_ui.h"

#include "engine/text/utf8.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/common/objects.h"
#include "multiplayer/matchmaking/local_host_join_page.h"

namespace potluck {
namespace {

constexpr int kShortestUserName = 3;
constexpr int kShortestRestaurantName = 6;

// Null markers are skipped, so a form may leave some out. If the shown one is itself null, all the
// others go off.
void ShowOnly(const Object* shown, const ObjectList& markers) {
  for (Object* marker : markers) {
    if (marker) marker->SetActive(marker == shown);
  }
}

}  // namespace

void PlayFabUI::Start() {
  if (userNameCount) userNameCount->text = std::to_string(maxUserNameCount);
  if (restaurantNameCount) restaurantNameCount->text = std::to_string(maxRestaurantCount);
}

bool PlayFabUI::CheckValidity(std::string_view input, UpdateUIType type) {
  return CountCodePoints(input) >= (type == UpdateUIType::Username ? kShortestUserName : kShortestRestaurantName);
}

int PlayFabUI::GetRemainderCount(std::string_view input, UpdateUIType type) const {
  // Indexed by UpdateUIType, so the order must follow the enum. With a limit of 12, a text of 15
  // characters gives -3.
  const int limits[] = {maxUserNameCount, maxRestaurantCount, 0};
  return limits[static_cast<int>(type)] - CountCodePoints(input);
}

bool PlayFabUI::Review(InputField& input, Text& count, UpdateUIType type) const {
  input.text = ToUpper(input.text);
  count.text = std::to_string(GetRemainderCount(input.text, type));
  return CheckValidity(input.text, type);
}

void PlayFabUI::OnChangeUserName() {
  const bool valid = Review(*userNameInput, *userNameCount, UpdateUIType::Username);
  ShowOnly(valid ? validUserName : invalidUserName, {validUserName, invalidUserName, unavailableUserName});
}

void PlayFabUI::OnChangeRestaurantName() {
  const bool valid = Review(*restaurantInput, *restaurantNameCount, UpdateUIType::RestaurantName);
  ShowRestaurantMarker(valid ? checkRestaurant : invalidRestaurant);
}

void PlayFabUI::ShowRestaurantMarker(const Object* shown) {
  ShowOnly(shown, {validRestaurant, invalidRestaurant, unavailableRestaurant, loadingRestaurant, checkRestaurant});
  restaurantInput->interactable = shown != loadingRestaurant;
}

void PlayFabUI::UpdateUIValues(UpdateUIType) {
  if (localPage) localPage->UpdateRecentRoomsUI();
}

}  // namespace potluck
