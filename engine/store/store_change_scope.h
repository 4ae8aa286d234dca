#pragma once
// Makes several Sets and Deletes one change: they reach the file in one commit, or not at all.
//
//   {
//     engine::StoreChangeScope change;
//     Prefs::SetInt("multi_level", next);
//     Prefs::SetInt("COINS", coins + reward);
//   }  // both are committed here
//
// Reads inside the scope see the pending values. A scope opened inside another joins it: only
// the outermost one commits. A process killed before the outermost scope closes leaves the file
// as it was before the scope opened. An exception that escapes the outermost scope undoes its
// changes in memory too, so the game never goes on with values the file will not have.
//
// A commit that fails is handled as any failed write of the store: the values stay readable and
// are saved, all together, with the next write that succeeds.
#include "engine/store/persistent_store.h"

namespace engine {

class StoreChangeScope {
 public:
  // The game's store (Prefs) unless told otherwise.
  StoreChangeScope();
  explicit StoreChangeScope(PersistentStore& store);
  ~StoreChangeScope();
  StoreChangeScope(const StoreChangeScope&) = delete;
  StoreChangeScope& operator=(const StoreChangeScope&) = delete;

 private:
  PersistentStore& store_;
  int uncaught_;
};

}  // namespace engine
