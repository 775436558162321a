/*
 * Keeps an event's listeners in a shared list that is copied before a change only while a snapshot
 * also holds it.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace potluck {

std::vector<Listeners::Entry>& Listeners::Edit() {
  if (!entries_) entries_ = std::make_shared<std::vector<Entry>>();
  if (entries_.use_count() > 1) entries_ = std::make_shared<std::vector<Entry>>(*entries_);
  // Pruned after the copy, so a snapshot in use keeps its entries.
  std::erase_if(*entries_, [](const Entry& entry) { return entry.owner.cut(); });
  return *entries_;
}

void Listeners::Add(Entry entry) { Edit().push_back(std::move(entry)); }

void Listeners::RemoveLast(const Referable& owner, const MethodKey& method) {
  std::vector<Entry>& entries = Edit();
  const auto last = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
    return !entry.wired && entry.owner == Lifeline(owner) && entry.method == method;
  });
  // A reverse iterator's base lies one past its element, hence the step back.
  if (last != entries.rend()) entries.erase(std::prev(last.base()));
}

void Listeners::RemoveAllOf(const Referable& owner) {
  std::erase_if(Edit(), [&](const Entry& entry) { return !entry.wired && entry.owner == Lifeline(owner); });
}

void Listeners::RemoveUnwired() {
  // Without a list there is nothing to remove, and Edit would allocate one.
  if (entries_) std::erase_if(Edit(), [](const Entry& entry) { return !entry.wired; });
}

bool Listeners::any() const {
  // Entries with a cut owner stay until the next Edit, so they are skipped here.
  return entries_ && std::ranges::any_of(*entries_, [](const Entry& entry) { return !entry.owner.cut(); });
}

bool Listeners::anyWired() const { return entries_ && std::ranges::any_of(*entries_, &Entry::wired); }

}  // namespace potluck
