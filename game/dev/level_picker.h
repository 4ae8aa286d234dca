#pragma once
// The developer panel's level picker: play any level type's next layout, or
// any template by id, without playing through the list. A pick plays in the
// flow's test mode, so the stored position is not moved by picking.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

class LevelPicker {
 public:
  // Reads the level types (builder names) and template ids of the installed
  // catalogue; both stay empty without one.
  void Refresh();

  void CycleType(int step);
  void CycleTemplate(int step);
  // "" while there is nothing to pick.
  std::string SelectedType() const;
  std::string SelectedTemplate() const;
  // The type's templates in turn, one more per press.
  void PlayType();
  void PlayTemplate() const;

 private:
  static void Play(const std::string& id);

  std::vector<std::string> types_;
  std::vector<std::string> ids_;
  std::map<std::string, std::vector<std::string>> idsOfType_;
  std::map<std::string, std::size_t> nextOfType_;
  std::size_t type_ = 0;
  std::size_t id_ = 0;
};
