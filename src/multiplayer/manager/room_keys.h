#pragma once

// The properties of a room, apart from those that the running match keeps (MatchKeys). A reader that asks for another
// type than the one given here gets its default.
namespace potluck::RoomKeys {

inline constexpr const char* kScene = "scene";                  // int: 1 once a match has been started
inline constexpr const char* kOnline = "online";                // bool: strangers may join, AI chefs fill in
inline constexpr const char* kLevel = "level";                  // string: a level's id, or the manager's emptyRoomText
inline constexpr const char* kBuilding = "building";            // string: that level's theme
inline constexpr const char* kDifficulty = "difficulty";        // int
inline constexpr const char* kLeftPlayers = "leftPlayers";      // strings: backend ids of those who may come back
inline constexpr const char* kHostUser = "hostUser";            // string: the master's backend id
inline constexpr const char* kHostName = "hostName";            // string: the creator's name
inline constexpr const char* kDisplayName = "displayName";      // string: the kitchen's name
inline constexpr const char* kKitchenNameId = "kitchenNameId";  // int
inline constexpr const char* kBotJoin = "botJoin";              // bool: empty seats are given to AI chefs
inline constexpr const char* kBotHost = "botHost";              // bool: an AI chef poses as the host

}  // namespace potluck::RoomKeys
