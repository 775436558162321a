#pragma once

namespace potluck {

// The fixed ids of the networked components that scenes hold: `BindSceneView(SceneView::Board)`.
enum class SceneView {
  // The main scene.
  RoomLobby = 1,
  LoadingCanvas,
  Migration,
  Boosters,
  // Each match scene.
  MatchController,
  Board,
  Chat,
};

}  // namespace potluck
