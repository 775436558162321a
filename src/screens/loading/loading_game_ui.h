#pragma once

#include "engine/core/core.h"

namespace potluck {

class Image;

// The contents of a loading page: a bar that moves in stages, and markers for a bad connection.
class LoadingGameUI : public Component {
 public:
  // Set by the scene. Each object may be absent.
  int pingThreshold = 300;  // milliseconds
  Ref<Object> poorConnection, noConnection;
  Ref<Object> contentSolo, contentHost, contentGuest;  // shown by the way into the room; the scene hides them again
  Ref<Image> loadingBar;
  Hook onJoinRoomFail;

  bool isLoading = false;  // from StartLoadingBar until the warm-up

  void StartLoadingBar();
  void ReturnFromTutor();  // shows the solo content

 private:
  void Awake() override;
  void Update() override;

  Routine FillInStages();
  void Fill(float amount);
  void OnGamePrep();

  RoutineHandle filling_;
};

}  // namespace potluck
