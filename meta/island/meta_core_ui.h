#pragma once
// The island scene's interface: one canvas holding the chooser screen, the
// filler screen and an overlay for the "island complete" banner.
//
//   Chooser  back to the levels (top left), the wallet (top right), the
//            island's name on a ribbon with its progress, its medal once
//            complete, and at the bottom the build button between the arrows.
//   Filler   back to the chooser (top left), the coin display (top right),
//            the object's name plate, the coins-left label beside the
//            marker, and "hold to build" at the bottom.
//
// Both screens start hidden; the controller opens one after the first frame.
#include <vector>

#include "meta/island/chooser_info_view.h"
#include "ui/kit/kit.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Canvas;
}
class MainCanvas;
class CoinsLeftUI;
class CoinButton;
class CoinsPool;
class HoldHint;
class FillerInfoView;
class IslandCompleteToast;

namespace island {

// The island medal on the chooser, canvas units.
inline constexpr glm::vec2 kMedalSize{230, 261};

struct MetaCoreUi {
  engine::ui::Canvas* canvas = nullptr;
  MainCanvas* mainCanvas = nullptr;
  engine::GameObject* chooser = nullptr;
  engine::GameObject* filler = nullptr;
  kit::KitButton home, previous, next, select, back;
  ChooserInfoView* chooserInfo = nullptr;
  FillerInfoView* fillerInfo = nullptr;
  CoinsLeftUI* coinsLeft = nullptr;
  CoinButton* coinButton = nullptr;
  CoinsPool* coinsPool = nullptr;
  HoldHint* holdHint = nullptr;
  IslandCompleteToast* toast = nullptr;
};

// The controls act on the scene's controller through its instance, so the
// canvas can be built before or after it.
MetaCoreUi BuildMetaCoreUi(std::vector<ChooserInfoView::Card> cards);

}  // namespace island
