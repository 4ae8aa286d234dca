#include "game/autoplay/type_tally.h"

#include <fmt/format.h>

std::string DescribeType(const std::string& type, const TypeCounts& c) {
  return fmt::format("autoplay type {}: played {}, won {}, lost on purpose {}, stuck {}", type, c.played, c.won,
                     c.lostOnPurpose, c.stuck);
}

void SubLevelTally::Start(engine::GameObject& manager, engine::GameObject& subLevel, const std::string& type) {
  if (open_ && subLevel_.get() == &subLevel) return;  // the same attempt, its solver restarted
  if (open_ && manager_.get() == &manager) Won();
  // An attempt still open was left unfinished (for the bonus level, say) and
  // is played again when the player comes back: it counts then.
  open_ = true;
  type_ = type;
  manager_ = manager.handle();
  subLevel_ = subLevel.handle();
  lose_ = false;
}

TypeCounts* SubLevelTally::Settle() {
  if (!open_) return nullptr;
  open_ = false;
  TypeCounts& counts = types_[type_];
  ++counts.played;
  return &counts;
}

void SubLevelTally::Won() {
  if (TypeCounts* counts = Settle()) ++counts->won;
}

void SubLevelTally::Lost() {
  if (TypeCounts* counts = Settle(); counts && lose_) ++counts->lostOnPurpose;
}

void SubLevelTally::Stuck() {
  if (TypeCounts* counts = Settle()) ++counts->stuck;
}
