/*
 * Batches store changes by counting open scopes on the store itself. While the count is above
 * zero, SaveUnlessInScope holds writes back and the Remember calls, which must run before the
 * cache changes, note old values; the last scope to close saves or undoes.
 */
#include "engine/store/store_change_scope.h"

#include <exception>

#include "engine/store/prefs.h"

namespace engine {

StoreChangeScope::StoreChangeScope() : StoreChangeScope(Prefs::Store()) {}

StoreChangeScope::StoreChangeScope(PersistentStore& store) : store_(store), uncaught_(std::uncaught_exceptions()) {
  if (store_.openScopes_++ > 0) return;
  store_.scopeBefore_.clear();
  store_.scopeUnsavedBefore_ = store_.unsaved_;
  store_.scopeDeleteAllBefore_ = store_.unsavedDeleteAll_;
}

StoreChangeScope::~StoreChangeScope() {
  // An exception that leaves an inner scope but is caught inside the outer one undoes nothing.
  if (--store_.openScopes_ > 0) return;
  // Compared with the count at opening, so a scope opened during unwinding (1 then, 1 now) still
  // saves.
  if (std::uncaught_exceptions() > uncaught_) {
    // Undo in memory what will never be committed.
    for (auto& [key, before] : store_.scopeBefore_) {
      if (before)
        store_.cache_.insert_or_assign(key, std::move(*before));
      else
        store_.cache_.erase(key);
    }
    store_.unsaved_ = std::move(store_.scopeUnsavedBefore_);
    store_.unsavedDeleteAll_ = store_.scopeDeleteAllBefore_;
  } else if (!store_.unsaved_.empty() || store_.unsavedDeleteAll_) {
    store_.SaveUnsaved();
  }
  store_.scopeBefore_.clear();
  store_.scopeUnsavedBefore_.clear();
}

void PersistentStore::SaveUnlessInScope() {
  if (openScopes_ == 0) SaveUnsaved();
}

void PersistentStore::RememberForScope(std::string_view key) {
  if (openScopes_ == 0) return;
  const std::string name(key);
  // The first value wins: a key going 5, 7, 9 is undone to 5.
  if (scopeBefore_.count(name)) return;
  const auto it = cache_.find(key);
  scopeBefore_.emplace(name, it == cache_.end() ? std::nullopt : std::optional<StoreValue>(it->second));
}

void PersistentStore::RememberAllForScope() {
  if (openScopes_ == 0) return;
  for (const auto& [key, value] : cache_) scopeBefore_.try_emplace(key, value);
}

}  // namespace engine
