/*
 * Walks the recorded changes of a refused purchase and reverses each through the handler that its
 * kind names. The handler checks the value before it touches anything, and a failure is only
 * logged, so the changes after it are still undone. The save is written once, at the end.
 */
#include "economy/items/take_back.h"

#include <algorithm>
#include <string_view>

#include "economy/currencies/soft_currency.h"
#include "foundation/data/data_base.h"
#include "foundation/data/level_data.h"
#include "foundation/data/level_design_data.h"
#include "foundation/data/tool_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

// Each returns whether it undid the change.

// The coins that the purchase paid (a negative change) or granted, as a bundle does.
bool TakeBackCoins(const Json& change) {
  constexpr auto most = static_cast<int64_t>(LocalSaveLoad::SoftCurrency::kMostCoins);
  if (!change.IsInteger() || std::abs(change.AsInt64()) > most || !DataBase::instance->coins) return false;
  // Spending a negative change gives coins back: -200 returns the 200 that were paid, while 500
  // takes away the 500 that were granted.
  DataBase::instance->coins->Spend(static_cast<float>(change.AsInt64()));
  return true;
}

// A level unlocked for gems, locked again.
bool TakeBackLevel(const Json& id) {
  LevelData* level = id.IsString() ? DataBase::FindLevel(id.AsString()) : nullptr;
  if (!level) return false;
  level->locked = true;
  // The flag is set first, so whatever answers this call finds the level locked.
  LevelData::OnLevelLockedAgain(*level);
  return true;
}

// A tool's upgrade, back to the level it had.
bool TakeBackTool(const Json& before) {
  const Json* id = before.IsObject() ? before.Find("id") : nullptr;
  const Json* level = before.IsObject() ? before.Find("level") : nullptr;
  if (!id || !id->IsString() || !level || !level->IsInteger()) return false;
  for (ToolData* tool : DataBase::instance->levelDesignData->toolsList) {
    if (!tool || tool->uniqueID != id->AsString()) continue;
    // A record can lower a tool but not raise it: at level 3, a record of 2 is restored and one of
    // 4 is refused.
    if (level->AsInt64() < 0 || level->AsInt64() > tool->upgradeLevel) return false;
    tool->upgradeLevel = static_cast<int>(level->AsInt64());
    tool->ApplyUpgradeMultipliers();
    return true;
  }
  return false;
}

struct Kind {
  std::string_view name;
  bool (*takeBack)(const Json& what);
};
constexpr Kind kKinds[] = {
    {"coins", TakeBackCoins},
    {"level", TakeBackLevel},
    {"tool", TakeBackTool},
};

}  // namespace

void TakeBack(const Json& bought) {
  // The handlers use the database without testing the instance themselves, so that test has to
  // stay here.
  if (!bought.IsArray() || bought.size() == 0 || !DataBase::instance || !LocalSaveLoad::localDataLoaded) return;
  for (const Json& change : bought.items()) {
    const bool paired = change.IsArray() && change.size() == 2 && change.items()[0].IsString();
    const std::string_view name = paired ? std::string_view(change.items()[0].AsString()) : "";
    const Kind* kind = std::ranges::find(kKinds, name, &Kind::name);
    if (kind == std::end(kKinds) || !kind->takeBack(change.items()[1]))
      Log::Error("A purchase refused made a change that cannot be undone: {}", change.Dump().substr(0, 80));
  }
  Log::Info("What a purchase refused had changed is undone");
  LocalSaveLoad::Save();
}

}  // namespace potluck
