/*
 * Reads progress, coins and the latest analytics event from the store, and lists stored values
 * outside what the island and level catalogues allow. Spent rebuilds each island's spending from
 * its part costs and saved progress, and ReadLedger adds the results up. RangeProblems collects
 * messages, mostly through CheckRange, and leaves it to the caller to report them.
 */
#include "game/autoplay/soak_ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/store/prefs.h"
#include "engine/store/sqlite_error.h"
#include "engine/store/stored_value.h"
#include "game/flow/gamemanager.h"
#include "game/flow/level_catalogue.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/main_meta_controller.h"
#include "platform/analytics_outbox.h"

namespace soak {
namespace {

using engine::Prefs;

// For parts costing 100, 200 and 300, index 1 and a stored cost of 150, the result is 100 + (200 -
// 150) = 150: the cost key counts as what is still to pay on the current part.
int Spent(const island::IslandData& island) {
  const auto& parts = island.parts;
  int all = 0;
  for (const auto& part : parts) all += part.cost;
  if (Prefs::GetInt(island.id + Island::kCompletedKeySuffix) != 0) return all;
  // A missing or negative index counts as no part finished. The upper bound is the part count
  // itself, where all parts are paid and none is current.
  const int index =
      std::clamp(Prefs::GetInt(island.id + Island::kIndexKeySuffix, -1), 0, static_cast<int>(parts.size()));
  int spent = 0;
  for (int i = 0; i < index; ++i) spent += parts[static_cast<std::size_t>(i)].cost;
  const std::string costKey = island.id + FillerObject::kCostKeySuffix;
  if (index < static_cast<int>(parts.size()) && Prefs::HasKey(costKey))
    spent += parts[static_cast<std::size_t>(index)].cost - Prefs::GetInt(costKey);
  return spent;
}

void CheckRange(std::vector<std::string>& problems, const std::string& key, int low, int high, int fallback = 0) {
  if (!Prefs::HasKey(key)) return;
  const int value = Prefs::GetInt(key, fallback);
  // Different results for two fallbacks mean GetInt returned the fallback although the key exists.
  if (Prefs::GetInt(key, 0) != Prefs::GetInt(key, 1)) {
    problems.push_back(fmt::format("\"{}\" is not a whole number", key));
  } else if (value < low || value > high) {
    problems.push_back(fmt::format("\"{}\" is {}, outside {} to {}", key, value, low, high));
  }
}

}  // namespace

std::string Ledger::Describe() const {
  return fmt::format("show_level={} multi_level={} coins={} spent={} event={}:{}", showLevel, multiLevel, coins,
                     islandSpent, lastEvent, lastEventId);
}

Ledger ReadLedger(const island::IslandCatalogue& islands) {
  Ledger ledger;
  ledger.showLevel = Prefs::GetInt("show_level");
  ledger.multiLevel = Prefs::GetInt("multi_level");
  ledger.coins = Prefs::GetInt("COINS");
  ledger.bonusWins = Prefs::GetInt("NailBonusGame");
  for (const island::IslandData& island : islands.islands) ledger.islandSpent += Spent(island);
  try {
    engine::Statement last = Prefs::Store().Database().Prepare(fmt::format(
        "SELECT sequence, identifier FROM {} ORDER BY sequence DESC LIMIT 1", platform::AnalyticsOutbox::kTable));
    if (last.Step()) {
      ledger.lastEvent = last.ColumnInt(0);
      ledger.lastEventId = last.ColumnText(1);
    }
  } catch (const engine::SqliteError&) {
    // No outbox table yet: no event was ever written.
  }
  return ledger;
}

bool OutboxHolds(std::int64_t sequence, const std::string& identifier) {
  // Sequence 0 stands for no event reported, so nothing can be lost.
  if (sequence == 0) return true;
  try {
    engine::Statement row = Prefs::Store().Database().Prepare(
        fmt::format("SELECT identifier FROM {} WHERE sequence = ?1", platform::AnalyticsOutbox::kTable));
    row.BindInt(1, sequence);
    // The identifier must match too, so another event under the same number counts as a loss.
    return row.Step() && row.ColumnText(0) == identifier;
  } catch (const engine::SqliteError&) {
    // Unlike in ReadLedger, a failed query counts against the store here: the reported event can't
    // be found.
    return false;
  }
}

std::vector<std::string> RangeProblems(const island::IslandCatalogue& islands, int variant, int tiers) {
  std::vector<std::string> problems;
  CheckRange(problems, "show_level", 0, engine::stored::kCounterMax);
  CheckRange(problems, "multi_level", 0, engine::stored::kCounterMax);
  if (const LevelCatalogue* levels = LevelCatalogue::Installed();
      levels && variant >= 0 && variant < static_cast<int>(levels->variants.size())) {
    const auto& list = levels->variants[static_cast<std::size_t>(variant)].MultiLevels;
    if (!list.empty()) {
      // multi_level may run past the end of the list, so it is wrapped to a row first; a row with
      // 3 levels then allows 0 to 2.
      const int row = Gamemanager::WrapLevel(std::max(Prefs::GetInt("multi_level"), 0), static_cast<int>(list.size()));
      CheckRange(problems, "current_multi_level", 0,
                 static_cast<int>(list[static_cast<std::size_t>(row)].levels.size()) - 1);
    }
  }
  CheckRange(problems, "PROGRESSION_INDEX", 0, tiers - 1);
  if (Prefs::HasKey("PROGRESSION_PERCENTAGE")) {
    const float fill = Prefs::GetFloat("PROGRESSION_PERCENTAGE", -1.f);
    // Written as a negation so that NaN, which fails both comparisons, is reported as well.
    if (!(fill >= 0.f && fill <= 1.f)) problems.push_back(fmt::format("\"PROGRESSION_PERCENTAGE\" is {}", fill));
  }
  CheckRange(problems, MainMetaController::kCurrentIslandIndexKey, 0, static_cast<int>(islands.islands.size()) - 1);
  for (const island::IslandData& island : islands.islands) {
    const int parts = static_cast<int>(island.parts.size());
    const bool completed = Prefs::GetInt(island.id + Island::kCompletedKeySuffix) != 0;
    CheckRange(problems, island.id + Island::kCompletedKeySuffix, 0, 1);
    CheckRange(problems, island.id + Island::kIndexKeySuffix, -1, completed ? engine::stored::kCounterMax : parts - 1);
    // Index -1 is checked against the first part's cost. The inner max keeps the bounds in order
    // for an island without parts, as std::clamp is undefined when low exceeds high.
    const int index = std::clamp(Prefs::GetInt(island.id + Island::kIndexKeySuffix, -1), 0, std::max(parts - 1, 0));
    if (!completed && parts > 0)
      CheckRange(problems, island.id + FillerObject::kCostKeySuffix, 0,
                 island.parts[static_cast<std::size_t>(index)].cost);
  }
  return problems;
}

}  // namespace soak
