// What the backend answers. The requests are in operations.h and functions.h.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"

namespace potluck::backend {

// Success, with nothing to tell.
struct Done {
  FIELDS()
};

struct LoginResult {
  std::string playerId;
  std::string ticket;
  FIELDS(playerId, ticket)
};

struct TokenResult {
  std::string token;
  FIELDS(token)
};

struct TimeResult {
  int64_t unixMilliseconds = 0;
  FIELDS(unixMilliseconds)
};

struct AccountInfoResult {
  int64_t created = 0;  // Unix milliseconds
  FIELDS(created)
};

struct UserDataResult {
  struct Entry {
    std::string Value;
    FIELDS(Value)
  };

  const std::string* Find(const std::string& key) const {
    const auto found = data.find(key);
    return found == data.end() ? nullptr : &found->second.Value;
  }

  std::map<std::string, Entry> data;
  int64_t version = 0;  // of the account's copy; 0 for one that no upload has changed since versions were kept
  FIELDS(data, version)
};

// The version that an upload made.
struct UserDataVersion {
  int64_t version = 0;
  FIELDS(version)
};

struct TitleDataResult {
  std::string Value(const std::string& key) const { return data.contains(key) ? data.at(key) : ""; }

  std::map<std::string, std::string> data;
  FIELDS(data)
};

struct ItemInstance {
  std::string itemId;
  std::string instanceId;
  std::string catalog;
  std::string itemClass;
  std::optional<int> remainingUses;  // none for an item that is simply owned
  FIELDS(itemId, instanceId, catalog, itemClass, remainingUses)
};

struct InventoryResult {
  std::vector<ItemInstance> items;  // oldest first
  std::map<std::string, int> currencies;
  FIELDS(items, currencies)
};

struct GrantResult {
  std::vector<ItemInstance> items;  // each instance that was made or added to, once
  FIELDS(items)
};

struct CatalogItem {
  std::string itemId;
  int price = 0;
  FIELDS(itemId, price)
};

struct CatalogResult {
  std::vector<CatalogItem> items;
  FIELDS(items)
};

struct LeaderboardEntry {
  std::string playerId;
  int position = 0;  // from 0
  std::string displayName;
  int value = 0;
  FIELDS(playerId, position, displayName, value)
};

struct LeaderboardResult {
  std::vector<LeaderboardEntry> entries;  // highest first
  FIELDS(entries)
};

struct FunctionResult {
  // A function that was accepted and then broke down. A refusal is an ordinary `Error`.
  struct Failure {
    std::string error;
    std::string message;
    FIELDS(error, message)
  };

  std::string text;  // JSON
  std::optional<Failure> failure;
  FIELDS(text, failure)
};

struct LinkageResult {
  bool linked = false;  // to any account
  bool isMine = false;
  std::string message;
  FIELDS(linked, isMine, message)
};

struct TrackerResult {
  int LoginStreak = 0;
  std::string NextEligibleGrant;  // Unix milliseconds
  FIELDS(LoginStreak, NextEligibleGrant)
};

struct RankResult {
  int rank = -1;  // how many players are ranked; -1 for none
  std::string message;
  FIELDS(rank, message)
};

struct Segment {
  std::string id;
  std::string name;
  FIELDS(id, name)
};

struct SegmentsResult {
  std::vector<Segment> segments;
  FIELDS(segments)
};

// Kept in the user data under `kWasInGameKey`.
struct WasInGame {
  bool inRoom = false;  // the player dropped out of a party match and may rejoin it
  std::string roomName;
  FIELDS(inRoom, roomName)
};

}  // namespace potluck::backend
