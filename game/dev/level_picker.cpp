/*
 * Lists the catalogue's templates by type and by id, keeps one selection in each list and plays
 * the chosen one through Gamemanager's test mode. Refresh must run before there is anything to
 * cycle or play.
 */
#include "game/dev/level_picker.h"

#include "game/flow/gamemanager.h"
#include "game/flow/level_catalogue.h"

namespace {

// The extra + n keeps a step back from 0 in range: with 5 entries, (-1 % 5 + 5) % 5 = 4.
std::size_t Step(std::size_t at, int step, std::size_t count) {
  if (count == 0) return 0;
  const auto n = static_cast<long>(count);
  return static_cast<std::size_t>(((static_cast<long>(at) + step) % n + n) % n);
}

}  // namespace

void LevelPicker::Refresh() {
  // Saved by name before the lists are cleared, since type_ and id_ index the old ones.
  const std::string type = SelectedType();
  const std::string id = SelectedTemplate();
  types_.clear();
  ids_.clear();
  idsOfType_.clear();
  if (const LevelCatalogue* catalogue = LevelCatalogue::Installed()) {
    // The records are kept sorted by id, so each type's templates come in id order.
    for (const auto& [templateId, record] : catalogue->templates) {
      ids_.push_back(templateId);
      idsOfType_[record.value("builder", "")].push_back(templateId);
    }
  }
  for (const auto& [builder, ids] : idsOfType_) types_.push_back(builder);
  // A refreshed catalogue keeps the selection where it still exists.
  type_ = 0;
  id_ = 0;
  for (std::size_t i = 0; i < types_.size(); ++i)
    if (types_[i] == type) type_ = i;
  for (std::size_t i = 0; i < ids_.size(); ++i)
    if (ids_[i] == id) id_ = i;
}

void LevelPicker::CycleType(int step) { type_ = Step(type_, step, types_.size()); }
void LevelPicker::CycleTemplate(int step) { id_ = Step(id_, step, ids_.size()); }

std::string LevelPicker::SelectedType() const { return type_ < types_.size() ? types_[type_] : ""; }
std::string LevelPicker::SelectedTemplate() const { return id_ < ids_.size() ? ids_[id_] : ""; }

void LevelPicker::PlayType() {
  const std::string type = SelectedType();
  if (type.empty()) return;
  const std::vector<std::string>& ids = idsOfType_.at(type);
  std::size_t& next = nextOfType_[type];
  // nextOfType_ survives Refresh, so the stored turn may lie past a shorter list: 4 with 3
  // templates plays 4 % 3 = 1, and 2 is next.
  Play(ids[next % ids.size()]);
  next = (next + 1) % ids.size();
}

void LevelPicker::PlayTemplate() const {
  if (const std::string id = SelectedTemplate(); !id.empty()) Play(id);
}

void LevelPicker::Play(const std::string& id) {
  const LevelCatalogue* catalogue = LevelCatalogue::Installed();
  if (!catalogue) return;
  Gamemanager::PlayTestLevel(catalogue->TemplateFor(id));
}
