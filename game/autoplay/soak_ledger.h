#pragma once
// What the soak run checks after every level, read from the store alone, so the same checks
// hold after a kill and a restart:
//   - "show_level" counts the finished levels;
//   - coins are conserved: the coins earned (a victory's reward per won level) less the coins
//     spent (what the stored island progress cost) equal "COINS"; so "COINS" + spent only
//     grows, by exactly one reward per won level;
//   - every stored index is inside its list;
//   - the analytics events reported before a kill are still in the outbox.
#include <cstdint>
#include <string>
#include <vector>

#include "meta/island/island_catalogue.h"

namespace soak {

struct Ledger {
  int showLevel = 0;
  int multiLevel = 0;
  int coins = 0;
  int islandSpent = 0;         // what the stored island progress has cost
  std::int64_t lastEvent = 0;  // the newest analytics event's sequence (0: none)
  std::string lastEventId;

  // Coins earned so far by this store: what is in the wallet plus what went into islands.
  int bonusWins = 0;  // "NailBonusGame": each bonus win pays kBonusCoins
  static constexpr int kBonusCoins = 500;
  int Total() const { return coins + islandSpent; }
  // What the levels paid: the bonus levels' coins set apart.
  int Earned() const { return Total() - kBonusCoins * bonusWins; }
  // "show_level=3 multi_level=3 coins=400 spent=200 event=17:Level:Start:4:0"
  std::string Describe() const;
};

// The islands as the game plays them (content/islands/islands.json).
Ledger ReadLedger(const island::IslandCatalogue& islands);

// One line for every stored index or fraction outside its range.
std::vector<std::string> RangeProblems(const island::IslandCatalogue& islands, int variant, int tiers);

// Whether the outbox still holds the event of this sequence with this identifier.
bool OutboxHolds(std::int64_t sequence, const std::string& identifier);

}  // namespace soak
