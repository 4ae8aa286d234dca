/*
 * Keeps one process-wide table from level type name to builder function.
 */
#include "game/seam/level_types.h"

#include <map>
#include <stdexcept>

namespace {
std::map<std::string, LevelBuilder, std::less<>>& Builders() {
  static std::map<std::string, LevelBuilder, std::less<>> builders;
  return builders;
}
}  // namespace

// Registering a name again replaces its builder.
void LevelBuilders::Register(const std::string& name, LevelBuilder builder) { Builders()[name] = std::move(builder); }

bool LevelBuilders::Has(const std::string& name) { return Builders().count(name) > 0; }

// The reference points into the table: it holds until Clear, and registering the name again
// changes the function behind it.
const LevelBuilder& LevelBuilders::Get(const std::string& name) {
  auto it = Builders().find(name);
  if (it == Builders().end()) throw std::out_of_range("no level type is called '" + name + "'");
  return it->second;
}

void LevelBuilders::Clear() { Builders().clear(); }
