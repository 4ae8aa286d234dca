#pragma once
// Runs one family level: the tutorial hint, the equals sign, and the end of
// the level (the win or lose stamp, the stored family level, the level flow's
// Win or Lose). It sits on the level's root; every sub-level of a row carries
// its own, and a face talks to the one of its own level.
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"

namespace faces {

class FamilyManager : public engine::Behaviour {
 public:
  static constexpr std::string_view kFamilyLevelKey = "family_level";
  // Where play continues after the last family level of the single-level list.
  static constexpr int kFamilyLevelAfterLast = 5;

  // The first family level made and still alive. Not a singleton: every
  // sub-level of a row carries its own manager, and this one answers for code
  // that has no face at hand.
  static inline engine::Handle<FamilyManager> Instance;

  engine::Template fail_stamp;
  engine::Template win_stamp;
  engine::GameObject* equals = nullptr;  // tagged "EQUALS", found at start
  engine::SpritePtr wrong_equals;
  engine::SpritePtr win_equals;
  engine::SpritePtr mystery_face;
  engine::GameObject* tutorial = nullptr;
  bool TutorialOn = false;
  std::vector<engine::GameObject*> levels;  // the single-level mode's family levels

  enum class Result { Playing, Won, Lost };
  Result result() const { return result_; }
  bool finished() const { return result_ != Result::Playing; }

  void Awake() override;
  void Start() override;
  void Update() override;

  void Win();
  void Fail();

  // The manager of the level `object` is part of, else Instance.
  static FamilyManager* For(const engine::GameObject& object);

 private:
  engine::GameObject& StampParent();
  void Stamp(const engine::Template& stamp);
  void SetEqualsSprite(const engine::SpritePtr& sprite);
  void StartTutorialFromFlow();

  Result result_ = Result::Playing;
};

}  // namespace faces
