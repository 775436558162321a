// The outbox: every write that the phone asks of the backend, kept with the save until the backend has acknowledged it.
#include <algorithm>
#include <functional>
#include <set>

#include "economy/items/take_back.h"
#include "economy/rewards/owed_rewards.h"
#include "engine/core/preferences.h"
#include "engine/core/time.h"
#include "match/gm.h"
#include "online/backend/client.h"
#include "online/backend/functions.h"
#include "services/login/play_fab_auth_service.h"
#include "services/player_data/play_fab_data.h"
#include "services/save/local_save_load.h"

namespace potluck {
namespace {

using Entry = LocalSaveLoad::OutboxEntry;

constexpr float kFirstPause = 1;  // seconds; doubled after each failure in a row
constexpr float kLongestPause = 30;

// Where earlier versions kept the gem grants that the backend had not confirmed.
constexpr char kPendingGrantsKey[] = "PendingGemGrants";

struct GemGrant {
  std::string requestId;
  std::string player;
  std::string key;
  int amount = 0;
  FIELDS(requestId, player, key, amount)
};

std::vector<Entry>& Outbox() { return LocalSaveLoad::data->outbox; }

// Unique to the phone's writes without drawing on the random source that the game's play follows: the phone's clock,
// the frame and a count within it. An id is in the save file before it is sent, so a start after a kill never makes an
// id that was sent before.
std::string NewEntryId() {
  static PerDevice<int64_t> lastFrame, countInFrame;
  if (std::exchange(*lastFrame, Time::Frame()) != Time::Frame()) countInFrame = 0;
  return Format("{:x}-{:x}-{}", DateTime::UtcNow().unixMilliseconds(), Time::Frame(), ++*countInFrame);
}
const std::string& SignedInPlayer() { return *PlayFabAuthService::PlayFabId; }

// The uploads of this run that have not left the phone. Only these may take a later save's values: one that has been
// sent may have been applied though its answer was lost, and its retry, under the same id, would be answered from the
// backend's record of done requests and store nothing more. An entry read from the file may have left before.
std::set<std::string>& NotSentYet() {
  static PerDevice<std::set<std::string>> ids;
  return *ids;
}

Entry* Find(const std::string& id) {
  const auto found = std::ranges::find(Outbox(), id, &Entry::id);
  return found == Outbox().end() ? nullptr : &*found;
}

bool IsUpload(const Entry& entry) { return entry.operation == backend::UpdateUserData::kName; }

bool HoldsWholeSave(const Json& upload) {
  const Json* data = upload.IsObject() ? upload.Find("data") : nullptr;
  return data && data->IsObject() && data->Find(PlayFabData::kOwedRewardsKey);
}

// An upload of the whole save holds every change of what is owed made until now, and every undoing of a purchase.
void NoteHeldBy(Entry& upload, const Json& body) {
  if (!HoldsWholeSave(body)) return;
  upload.owedUpTo = std::max(upload.owedUpTo, OwedRewards::LastChange());
  upload.takenBackUpTo = std::max(upload.takenBackUpTo, LocalSaveLoad::data->lastTakenBack);
}

// Undoes what a refused spend's purchase changed in the save. If the upload that recorded the purchase was kept (the
// spend left behind it), the undoing is kept as well, until an upload that holds it is kept.
void TakeBackRefused(const Json& bought, const Entry& spend) {
  if (!spend.paidBy.empty() && bought.IsArray() && bought.size() > 0) {
    auto& undone = LocalSaveLoad::data->takenBack;
    undone.push_back({++LocalSaveLoad::data->lastTakenBack, spend.player, bought});
    if (undone.size() > LocalSaveLoad::LocalSaveData::kMostTakenBack) undone.erase(undone.begin());
  }
  TakeBack(bought);
}

bool IsCallOf(const Entry& entry, std::string_view function) {
  if (entry.operation != backend::ExecuteFunction::kName) return false;
  const Json* name = entry.body.Find("function");
  return name && name->IsString() && name->AsString() == function;
}

// The purchase open now: its spend, once queued, the other writes queued while it is open, and what it bought.
struct OpenPurchase {
  int depth = 0;  // a purchase made inside another is part of it
  std::string spend;
  std::vector<std::string> paid;
  Json bought = Json::Array();
  bool again = false;  // opened again by its spend's id, which may have left already
};
OpenPurchase& Opened() {
  static PerDevice<OpenPurchase> open;
  return *open;
}

// The payment of what is owed open now, and the writes queued while it is open, which its upload pays for.
struct OpenPayment {
  int depth = 0;
  std::vector<std::string> paid;
};
OpenPayment& OpenedPayment() {
  static PerDevice<OpenPayment> open;
  return *open;
}

// The writes that the backend refused in this run, for a purchase opened again after its spend's refusal.
std::set<std::string>& RefusedSpends() {
  static PerDevice<std::set<std::string>> ids;
  return *ids;
}

// The version of the backend's copy of the save that the next upload is based on, from the download of this login or
// the answer of the last upload; none while the download is awaited.
struct DataVersion {
  bool awaited = true;
  std::optional<int64_t> version;
};
DataVersion& KnownVersion() {
  static PerDevice<DataVersion> known;
  return *known;
}
constexpr char kBasedOnKey[] = "basedOn";

std::optional<int64_t> BaseOf(const Entry& upload) {
  const Json* basedOn = upload.body.Find(kBasedOnKey);
  return basedOn && basedOn->IsInteger() ? std::optional(basedOn->AsInt64()) : std::nullopt;
}

// A new upload is built on the save as it is now: the version last known, with each of the player's uploads still
// waiting that will make a version of its own once kept (one based on an older version than known has made its own
// already, or will be refused). Written in as it is queued, so that it stays the base of the run that made it: at a
// later start, the download may name a newer version that another phone made since.
std::optional<int64_t> BaseForNewUpload(const std::string& player) {
  const std::optional<int64_t> known = KnownVersion().version;
  if (KnownVersion().awaited || !known) return std::nullopt;
  int64_t base = *known;
  for (const Entry& entry : Outbox()) {
    if (entry.player != player || !IsUpload(entry)) continue;
    const std::optional<int64_t> before = BaseOf(entry);
    if (!before || *before >= *known) ++base;
  }
  return base;
}

PlayFabData::Write WriteOf(const Entry& entry, int refusal = 0) {
  return {entry.id, entry.player, entry.operation, entry.body, refusal};
}

// Drops the entries that another's refusal makes pointless, and says so under that refusal.
void DropAlong(const std::function<bool(const Entry&)>& dropped, int refusal) {
  for (const Entry& entry : Outbox())
    if (dropped(entry)) PlayFabData::OnWriteRefused(WriteOf(entry, refusal));
  std::erase_if(Outbox(), dropped);
}

// Drops what the payers paid for, and what that paid for in turn (the spend behind an upload pays for its grants), and
// answers what the dropped spends had changed in the save.
std::vector<Json> DropPaidFor(const std::set<std::string>& payers, int refusal) {
  std::set<std::string> paid;
  for (size_t known = 1; known != paid.size();) {
    known = paid.size();
    for (const Entry& entry : Outbox())
      if (payers.contains(entry.paidBy) || paid.contains(entry.paidBy)) paid.insert(entry.id);
  }
  std::vector<Json> bought;
  for (const Entry& entry : Outbox())
    if (paid.contains(entry.id) && entry.bought.IsArray()) bought.push_back(entry.bought);
  DropAlong([&](const Entry& entry) { return paid.contains(entry.id); }, refusal);
  return bought;
}

void JoinOpenPurchase(const std::string& grantId) {
  if (Opened().depth > 0) Opened().paid.push_back(grantId);
  if (OpenedPayment().depth > 0) OpenedPayment().paid.push_back(grantId);
}

// A save is not part of a purchase: what the purchase changed in it is undone in the save itself. Nor is it part of a
// payment, which its upload records.
void JoinOpenPurchase(const Entry& entry) {
  OpenPurchase& open = Opened();
  if (IsUpload(entry)) return;
  if (open.depth == 0) return JoinOpenPurchase(entry.id);
  const bool isSpend =
      entry.operation == backend::PurchaseItem::kName || IsCallOf(entry, backend::SubtractVirtualCurrency::kName);
  if (isSpend && open.spend.empty()) {
    open.spend = entry.id;
  } else {
    JoinOpenPurchase(entry.id);
  }
}

// Each write that the payer pays for leaves after it, and only if the backend keeps it: one refused takes them along.
// None of them has left yet, as sending waits for the frame's end.
void PutBehind(const std::string& payer, const std::vector<std::string>& paid) {
  const auto at = std::ranges::find(Outbox(), payer, &Entry::id);
  auto first = at;
  for (const std::string& id : paid) {
    const auto each = std::ranges::find(Outbox(), id, &Entry::id);
    if (each == Outbox().end()) continue;
    each->paidBy = payer;
    first = std::min(first, each);
  }
  std::rotate(first, at, at + 1);
  LocalSaveLoad::SaveLocally();
}

// A change of the save that charges gems or sends grants (a purchase that unlocks, a payment of what is owed) is
// recorded by an upload first, made now: its writes leave behind that upload, and only if the backend keeps it. One
// refused as based on an older copy than the account's takes them with it, and the newer copy, loaded next, holds
// neither the change nor its charge. Without an upload to record it (the account's copy is awaited, or known to be
// newer), none of them leaves, and what they changed is answered; the merge that follows says what holds.
// Whether they wait behind it; if not, `undo` has what the dropped writes had bought.
bool BehindItsUpload(const std::vector<std::string>& writes, std::vector<Json>& undo) {
  LocalSaveLoad::Save();
  if (writes.empty()) return true;
  // With any write queued, the last entry is one of them unless the save has just been queued after them.
  if (const Entry& last = Outbox().back(); IsUpload(last) && NotSentYet().contains(last.id)) {
    PutBehind(last.id, writes);
    return true;
  }
  Log::Warning("No upload can record a change that charges or sends; it waits for the account's copy");
  const std::set<std::string> dropped(writes.begin(), writes.end());
  const int refusal = static_cast<int>(backend::ErrorCode::StaleUpload);
  std::vector<Json> bought = DropPaidFor(dropped, refusal);
  for (const Entry& entry : Outbox())
    if (dropped.contains(entry.id) && entry.bought.IsArray()) bought.push_back(entry.bought);
  DropAlong([&](const Entry& entry) { return dropped.contains(entry.id); }, refusal);
  LocalSaveLoad::SaveLocally();
  undo = std::move(bought);
  return false;
}

// The uploads queued behind one that makes no version after all were based on the one that it would have made. (One
// based on an older version than known was not counted in theirs.)
void UploadDropped(const Entry& dropped) {
  const std::optional<int64_t> base = BaseOf(dropped);
  if (!base || *base < KnownVersion().version.value_or(0)) return;
  for (Entry& entry : Outbox())
    if (const std::optional<int64_t> later = BaseOf(entry);
        IsUpload(entry) && entry.player == dropped.player && later && *later > *base)
      entry.body.Set(kBasedOnKey, *later - 1);
}

void PutInOutbox(Entry entry) {
  Outbox().push_back(std::move(entry));
  PlayFabData::OnWriteQueued(WriteOf(Outbox().back()));
}

// The link, the server's storage or the login may come back; a refusal of the request itself would come again.
bool IsPassing(const backend::Error& error) {
  return error.code == static_cast<int>(backend::ErrorCode::ConnectionError) ||
         error.code == static_cast<int>(backend::ErrorCode::StorageFailed) ||
         error.code == static_cast<int>(backend::ErrorCode::NotAuthenticated);
}

backend::FunctionResult ResultOf(const Json& answer) {
  backend::FunctionResult result;
  return FromJson(answer, result) ? result : backend::FunctionResult();
}

Json FunctionCall(std::string function, Json argument) {
  return ToJson(backend::ExecuteFunction{std::move(function), std::move(argument), true});
}

}  // namespace

void PlayFabData::Queue(std::string operation, Json body, Callback<const Json&> onDone) {
  if (!LocalSaveLoad::localDataLoaded) return Log::Error("No save to keep the write {} in", operation);
  const std::string& player = SignedInPlayer();
  if (player.empty()) return Log::Error("No player to write {} for", operation);

  // A save that has not left the phone takes the newer values in its place.
  if (operation == backend::UpdateUserData::kName && !Outbox().empty()) {
    Entry& last = Outbox().back();
    if (IsUpload(last) && last.player == player && NotSentYet().contains(last.id)) {
      for (const auto& [key, value] : body["data"].members()) last.body.At("data").Set(key, value);
      NoteHeldBy(last, body);
      OnWriteQueued(WriteOf(last));
      LocalSaveLoad::KeepAtEndOfFrame();
      Callback<const Json&>& done = outboxDone_[last.id];
      done = [earlier = done, later = std::move(onDone)](const Json& answer) {
        earlier(answer);
        later(answer);
      };
      return SendAtEndOfFrame();
    }
  }

  Entry entry{NewEntryId(), player, std::move(operation), std::move(body)};
  NoteHeldBy(entry, entry.body);
  JoinOpenPurchase(entry);
  if (onDone) outboxDone_[entry.id] = std::move(onDone);
  const bool isUpload = IsUpload(entry);
  if (const std::optional<int64_t> base = isUpload ? BaseForNewUpload(player) : std::nullopt)
    entry.body.Set(kBasedOnKey, *base);
  if (isUpload) NotSentYet().insert(entry.id);
  PutInOutbox(std::move(entry));
  // Every write is kept with the save by the end of its frame. An upload changes no progress of its own, so the file
  // is enough; when `Save` queues it, it writes the file next anyway.
  isUpload ? LocalSaveLoad::KeepAtEndOfFrame() : LocalSaveLoad::SaveAtEndOfFrame();
  SendAtEndOfFrame();
}

std::string PlayFabData::NewWriteId() { return NewEntryId(); }

PlayFabData::Purchase::Purchase(std::string spend) {
  OpenPurchase& open = Opened();
  if (open.depth++ > 0) return;
  const bool again = !spend.empty();
  open = {.depth = 1, .spend = std::move(spend), .again = again};
}

// The spend goes first, and what it pays for after it; a purchase that changed the save goes behind its upload.
PlayFabData::Purchase::~Purchase() {
  OpenPurchase& open = Opened();
  if (--open.depth > 0) return;
  const OpenPurchase closed = std::exchange(open, {});
  if (!LocalSaveLoad::localDataLoaded) return;
  // Paid in coins alone, which live in the save: what it delivers is recorded by the upload of the coins paid, as a
  // payment's grants are, so that a stale phone whose upload is refused has delivered nothing either.
  if (closed.spend.empty()) {
    std::vector<Json> undo;
    if (closed.bought.size() > 0 && !closed.paid.empty() && !BehindItsUpload(closed.paid, undo))
      TakeBack(closed.bought);
    return;
  }
  const auto spend = std::ranges::find(Outbox(), closed.spend, &Entry::id);
  if (spend == Outbox().end()) {  // answered already: kept, or refused
    if (!RefusedSpends().contains(closed.spend)) return;
    const int refusal = static_cast<int>(backend::ErrorCode::NotEnoughGems);
    DropAlong([&](const Entry& entry) { return std::ranges::find(closed.paid, entry.id) != closed.paid.end(); },
              refusal);
    TakeBack(closed.bought);
    return;
  }
  if (closed.bought.size() > 0) {
    if (!spend->bought.IsArray()) spend->bought = Json::Array();
    for (const Json& change : closed.bought.items()) spend->bought.Push(change);
  }
  PutBehind(closed.spend, closed.paid);
  std::vector<Json> undo;
  if (closed.bought.size() > 0 && !closed.again && !BehindItsUpload({closed.spend}, undo))
    for (const Json& bought : undo) TakeBack(bought);
}

PlayFabData::Payment::Payment() { ++OpenedPayment().depth; }

// What the payment sends goes behind the upload that records it. Unsent, it is owed again by the copy merged next.
PlayFabData::Payment::~Payment() {
  OpenPayment& open = OpenedPayment();
  if (--open.depth > 0) return;
  const std::vector<std::string> paid = std::exchange(open.paid, {});
  std::vector<Json> undo;
  if (LocalSaveLoad::localDataLoaded) BehindItsUpload(paid, undo);
}

std::string PlayFabData::Purchase::OpenSpend() { return Opened().depth > 0 ? Opened().spend : ""; }

void PlayFabData::Purchase::Bought(std::string kind, Json what) {
  if (Opened().depth == 0) return;
  Json change = Json::Array();
  change.Push(Json(std::move(kind)));
  change.Push(std::move(what));
  Opened().bought.Push(std::move(change));
}

void PlayFabData::QueueFunction(std::string function, Json argument, Callback<const backend::FunctionResult&> onDone,
                                std::string id) {
  const auto done = [onDone](const Json& answer) { onDone(ResultOf(answer)); };
  if (id.empty())
    return Queue(backend::ExecuteFunction::kName, FunctionCall(std::move(function), std::move(argument)), done);

  // A grant of gems carries its id in its argument as well, as older versions sent it.
  if (!LocalSaveLoad::localDataLoaded || SignedInPlayer().empty())
    return Log::Error("No save or player for {}", function);
  outboxDone_[id] = done;
  JoinOpenPurchase(id);
  PutInOutbox(
      {id, SignedInPlayer(), backend::ExecuteFunction::kName, FunctionCall(std::move(function), std::move(argument))});
  LocalSaveLoad::SaveAtEndOfFrame();
  SendAtEndOfFrame();
}

// After the frame's save, so that what is sent is already kept, and all the saves of the frame go as one.
void PlayFabData::SendAtEndOfFrame() {
  if (!outboxSend_.running()) outboxSend_ = StartRoutine(SendWhenFrameEnds());
}

Routine PlayFabData::SendWhenFrameEnds() {
  co_await EndOfFrame();
  SendOutbox();
}

bool PlayFabData::HasUnsentInventoryWrites() const {
  if (!LocalSaveLoad::localDataLoaded) return false;
  return std::ranges::any_of(Outbox(), [](const Entry& entry) {
    return entry.player == SignedInPlayer() && !IsUpload(entry) && entry.operation != backend::SetDisplayName::kName;
  });
}

// After each login, with the save that it loaded.
void PlayFabData::StartOutbox() {
  KnownVersion() = {};
  outboxInFlight_.clear();
  outboxRetry_.Stop();
  outboxWaiting_ = false;
  outboxPause_ = 0;
  TakeOverPendingGemGrants();
  SendOutbox();
}

void PlayFabData::TakeOverPendingGemGrants() {
  const auto grants = FromJsonText<std::vector<GemGrant>>(Preferences::GetString(kPendingGrantsKey));
  if (!Preferences::HasKey(kPendingGrantsKey)) return;
  Preferences::DeleteKey(kPendingGrantsKey);
  for (const GemGrant& grant : grants.value_or(std::vector<GemGrant>())) {
    if (grant.requestId.empty() || Find(grant.requestId)) continue;
    const backend::AddVirtualCurrency add{grant.key, grant.amount, grant.requestId};
    PutInOutbox({grant.requestId, grant.player, backend::ExecuteFunction::kName,
                 FunctionCall(backend::AddVirtualCurrency::kName, ToJson(add))});
  }
  LocalSaveLoad::SaveLocally();
}

// The first entry of the player whose ticket the link carries, unless one is on its way or waiting out a pause. A
// move to another account carries that account's ticket before the game has loaded its progress.
void PlayFabData::SendOutbox() {
  backend::Client& client = backend::Client::Get();
  if (!outboxInFlight_.empty() || outboxWaiting_ || !client.isSignedIn()) return;
  if (!LocalSaveLoad::localDataLoaded) return;
  const auto next = std::ranges::find(Outbox(), client.signedInPlayer(), &Entry::player);
  if (next == Outbox().end()) {
    if (std::exchange(inventoryWanted_, false)) GetUserInventory();
    return;
  }
  // A purchase's refusal takes back what it changed in the save, which must be the merged record, not the one that the
  // merge will replace: its spend leaves once the backend's copy is merged.
  if (next->bought.IsArray() && next->bought.size() > 0 && LocalSaveLoad::isAwaitingMerge()) return;
  // One queued before the version was known takes it as it first leaves, kept at once (it may leave as the app quits):
  // a retry names the version that the first try named, and goes without waiting for the download, which the merge
  // would lay it over.
  if (IsUpload(*next) && !next->body.Find(kBasedOnKey)) {
    if (KnownVersion().awaited) return;  // the download of this login comes first, and sends the outbox again
    if (KnownVersion().version) {
      next->body.Set(kBasedOnKey, *KnownVersion().version);
      LocalSaveLoad::SaveLocally();
    }
  }
  outboxInFlight_ = next->id;
  NotSentYet().erase(next->id);
  if (next->operation == backend::ConsumeItem::kName) {
    FindInstance(next->body);
    LocalSaveLoad::KeepAtEndOfFrame();
  }
  client.SendOnce(next->operation, next->body, next->id, {this, &PlayFabData::OutboxAnswered, next->id},
                  {this, &PlayFabData::OutboxFailed, next->id});
}

void PlayFabData::OutboxAnswered(const std::string& id, const Json& answer) {
  const Entry* entry = Find(id);
  // A repeat is answered as the first try was, and the download of this login may have come after that: versions only
  // grow, and the newer one counts. An answer remembered from before versions were kept names none.
  if (const Json* version = entry && IsUpload(*entry) && answer.IsObject() ? answer.Find("version") : nullptr;
      version && version->IsInteger()) {
    std::optional<int64_t>& known = KnownVersion().version;
    known = std::max(known.value_or(0), version->AsInt64());
  }
  if (entry && IsUpload(*entry)) {
    OwedRewards::Kept(entry->owedUpTo);
    std::erase_if(LocalSaveLoad::data->takenBack,
                  [&](const LocalSaveLoad::TakenBack& undone) { return undone.serial <= entry->takenBackUpTo; });
  }
  if (entry && entry->operation == backend::ExecuteFunction::kName) {
    if (const backend::FunctionResult result = ResultOf(answer); result.failure) {
      const auto failure = backend::Error::Of(backend::ErrorCode::ConnectionError, result.failure->message);
      return OutboxFailed(id, failure);  // it broke down on the way, and may go through later
    }
  }
  FinishEntry(id, answer);
}

void PlayFabData::OutboxFailed(const std::string& id, const backend::Error& error) {
  PlayFabError(error);
  if (error.code == static_cast<int>(backend::ErrorCode::StaleUpload)) return StaleUploadRefused(id, error.code);
  if (!IsPassing(error)) {
    // A spend beyond the balance is the account's news, not the phone's fault: another phone may have spent first.
    const bool lacked = error.code == static_cast<int>(backend::ErrorCode::NotEnoughGems);
    const std::string report = Format("The backend refused a write, which is dropped: {}", error.Report());
    lacked ? Log::Warning(report) : Log::Error(report);
    if (const Entry* entry = Find(id)) OnWriteRefused(WriteOf(*entry, error.code));
    if (const Entry* entry = Find(id); entry && IsUpload(*entry)) UploadDropped(*entry);
    // What a refused spend would have paid for is not asked for either, and what it changed in the save is undone; the
    // download that follows shows the balance.
    std::vector<Json> bought = DropPaidFor({id}, error.code);
    RefusedSpends().insert(id);
    const Entry spend = Find(id) ? *Find(id) : Entry();
    if (spend.bought.IsArray()) bought.push_back(spend.bought);
    for (const Json& each : bought) TakeBackRefused(each, spend);
    return FinishEntry(id, Json());
  }
  if (outboxInFlight_ != id) return;  // sent before the last login
  outboxInFlight_.clear();
  outboxPause_ = std::clamp(outboxPause_ * 2, kFirstPause, kLongestPause);
  Log::Info("A write to the backend failed; again in {} s", outboxPause_);
  outboxRetry_.Stop();
  outboxWaiting_ = true;
  outboxRetry_ = StartRoutine(RetryOutbox(outboxPause_));
}

void PlayFabData::FinishEntry(const std::string& id, const Json& answer) {
  NotSentYet().erase(id);
  if (Find(id)) {
    const bool wasInventoryWrite = HasUnsentInventoryWrites();
    std::erase_if(Outbox(), [&](const Entry& entry) { return entry.id == id; });
    LocalSaveLoad::SaveLocally();
    if (wasInventoryWrite && !HasUnsentInventoryWrites()) inventoryWanted_ = true;
  }
  if (outboxInFlight_ == id) {
    outboxInFlight_.clear();
    outboxPause_ = 0;
  }
  if (const auto done = outboxDone_.find(id); done != outboxDone_.end()) {
    const Callback<const Json&> callback = std::move(done->second);
    outboxDone_.erase(done);
    if (!answer.IsNull()) callback(answer);
  }
  SendOutbox();
}

// Another phone on the account has uploaded since this one's copy: every upload waiting here is based on the older
// copy, and would take that progress back. They are dropped, and the game starts over from the backend's newer copy, as
// soon as no match is under way; until then, nothing more is uploaded.
void PlayFabData::StaleUploadRefused(const std::string& id, int refusal) {
  Log::Warning("The account's copy of the save is newer than this phone's; it is loaded again");
  const std::string player = SignedInPlayer();
  std::set<std::string> uploads;
  for (const Entry& entry : Outbox())
    if (IsUpload(entry) && entry.player == player) uploads.insert(entry.id);
  // What a change recorded by one of them would charge or send goes with it: the newer copy holds neither.
  DropPaidFor(uploads, refusal);
  DropAlong([&](const Entry& entry) { return uploads.contains(entry.id); }, refusal);
  LocalSaveLoad::SaveLocally();
  mergedFor_.clear();  // no save is uploaded until the newer copy is merged
  if (!staleReload_.running()) staleReload_ = StartRoutine(ReloadWhenNoMatch());
  FinishEntry(id, Json());
}

Routine PlayFabData::ReloadWhenNoMatch() {
  co_await Until([] {
    return !GM::instance || GM::IsState(GM::GameState::Lobby) || GM::IsState(GM::GameState::LevelSelect) ||
           GM::IsState(GM::GameState::Offline);
  });
  LocalSaveLoad::Reload();
}

void PlayFabData::VersionDownloaded(int64_t version) {
  KnownVersion() = {false, version};
  SendOutbox();
}

Routine PlayFabData::RetryOutbox(float pause) {
  co_await Seconds(pause);
  outboxWaiting_ = false;
  SendOutbox();
}

// Over the merged copy, what the purchases of refused spends had changed is undone again, unless an upload still
// waiting holds the undoing; each is kept until an upload that holds it is kept.
void PlayFabData::TakeBackOverMerged() {
  int64_t held = 0;
  for (const Entry& entry : Outbox())
    if (IsUpload(entry) && entry.player == SignedInPlayer()) held = std::max(held, entry.takenBackUpTo);
  for (const LocalSaveLoad::TakenBack& undone : std::vector(LocalSaveLoad::data->takenBack))
    if (undone.serial > held && undone.player == SignedInPlayer()) TakeBack(undone.bought);
}

int64_t PlayFabData::OwedChangesWaiting() {
  int64_t held = 0;
  for (const Entry& entry : Outbox())
    if (IsUpload(entry) && entry.player == SignedInPlayer()) held = std::max(held, entry.owedUpTo);
  return held;
}

// The backend's copy as it will be once the uploads still in the outbox have arrived. One that has left based on
// another version than the download's is not laid over it: either it was kept before the answer was lost, and newer
// uploads, perhaps another phone's, have followed it, or it will be refused as based on an older copy. Either way its
// values are older than the download's.
backend::UserDataResult PlayFabData::WithUnsentUploads(backend::UserDataResult result) {
  for (const Entry& entry : Outbox()) {
    if (!IsUpload(entry) || entry.player != SignedInPlayer()) continue;
    if (const std::optional<int64_t> base = BaseOf(entry); base && *base != result.version) continue;
    for (const auto& [key, value] : entry.body["data"].members()) {
      if (value.IsNull()) {
        result.data.erase(key);
      } else if (value.IsString()) {
        result.data[key].Value = value.AsString();
      }
    }
  }
  return result;
}

}  // namespace potluck
