#pragma once

#include <string_view>

#include "engine/core/core.h"

namespace potluck {

class InputField;
class LocalHostJoinPage;
class Text;

// The account forms: the login, and a user name and a restaurant name that are checked as they are typed.
// A scene fills in the fields of the form that it shows.
class PlayFabUI : public Component {
 public:
  enum class UpdateUIType { Username, RestaurantName, All };

  // The login.
  Ref<InputField> usernameInput;  // takes the e-mail address
  Ref<InputField> passwordInput;

  // The names. Of each one's markers, one is shown at a time.
  int maxUserNameCount = 0, maxRestaurantCount = 0;
  Ref<InputField> userNameInput, restaurantInput;
  Ref<Text> userNameCount, restaurantNameCount;  // the characters that are left; may be negative
  Ref<Object> validUserName, invalidUserName, unavailableUserName;
  Ref<Object> validRestaurant, invalidRestaurant, unavailableRestaurant, loadingRestaurant, checkRestaurant;
  Ref<LocalHostJoinPage> localPage;

  void OnChangeUserName();
  void OnChangeRestaurantName();
  static bool CheckValidity(std::string_view input, UpdateUIType type);
  int GetRemainderCount(std::string_view input, UpdateUIType type) const;
  void UpdateUIValues(UpdateUIType type);

  // The restaurant's name cannot be edited from the question until one of the three answers.
  void CheckRestaurantAvailability() { ShowRestaurantMarker(loadingRestaurant); }
  void PlayFabData_OnRestaurantNameAvailable() { ShowRestaurantMarker(validRestaurant); }
  void PlayFabData_OnRestaurantNameUnavailable() { ShowRestaurantMarker(unavailableRestaurant); }
  void PlayFabData_OnRestaurantNameInvalid() { ShowRestaurantMarker(invalidRestaurant); }

 private:
  void Start() override;
  bool Review(InputField& input, Text& count, UpdateUIType type) const;  // tells whether the name is long enough
  void ShowRestaurantMarker(const Object* shown);
};

}  // namespace potluck
