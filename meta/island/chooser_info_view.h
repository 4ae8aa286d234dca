#pragma once
// What the chooser says about the island in view: its name on the ribbon,
// how many of its parts are built, its medal once it is complete, and
// whether the build button can open it.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "meta/island/subscription.h"
#include "ui/kit/kit.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace kit {
class ProgressBarView;
}
class CoinWidget;
class MetaEvents;

class ChooserInfoView : public engine::Behaviour {
 public:
  struct Card {
    std::string name;
    engine::SpritePtr badge;  // may be null
  };

  std::vector<Card> cards;  // one per island, in play order
  engine::ui::Text* title = nullptr;
  engine::ui::RectTransform* ribbon = nullptr;
  engine::ui::Text* progressText = nullptr;
  kit::ProgressBarView* progressBar = nullptr;
  kit::KitButton select;
  engine::ui::Image* badge = nullptr;  // its object carries a CompletedAnim
  CoinWidget* wallet = nullptr;        // refreshed whenever the chooser shows

  void Show(int index);

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  bool WantsTick() const override { return false; }

 private:
  void PunchRibbon();

  island::Subscription<MetaEvents, int> onChoose_;
  engine::TweenPtr ribbonPunch_;
  int shown_ = -1;
};
