#include "meta/island/chooser_info_view.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coin_widget.h"
#include "meta/island/island.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/meta_events.h"

void ChooserInfoView::Start() {
  onChoose_.To(MetaEvents::Require(), &MetaEvents::OnChooseIslandIndex, [this](int index) { Show(index); });
}

void ChooserInfoView::OnEnable() {
  if (wallet && CoinManager::Instance()) wallet->UpdateCurrentCoins();
  if (const MainMetaController* controller = MainMetaController::instance.get()) Show(controller->currentIslandIndex());
}

void ChooserInfoView::OnDestroy() { onChoose_.Cancel(); }

void ChooserInfoView::Show(int index) {
  const MainMetaController* controller = MainMetaController::instance.get();
  if (!controller || index < 0 || index >= static_cast<int>(controller->islands().size())) {
    if (title) title->text = "COMING SOON";
    if (select.rect) select.rect->gameObject().SetActive(false);
    return;
  }
  const Island& island = *controller->islands()[static_cast<std::size_t>(index)];
  const auto slot = static_cast<std::size_t>(index);
  if (title) title->text = kit::Upper(slot < cards.size() ? cards[slot].name : island.name());
  if (index != shown_) PunchRibbon();
  shown_ = index;
  const int done = island.PartsDone();
  const int total = island.partCount();
  // Coins already in an object count as begun, even before its first part is done.
  const float built = island.BuiltParts();
  if (progressText) progressText->text = fmt::format("{} / {}", done, total);
  if (progressBar) {
    // A finished island shows its medal where the progress was.
    progressBar->gameObject().SetActive(!island.isCompleted());
    progressBar->AnimateTo(total > 0 ? built / static_cast<float>(total) : 0.f, 0.3f);
  }
  if (select.button) {
    kit::SetGreyedOut(select, kit::Tone::Green, island.isCompleted());
    if (select.label) select.label->text = island.isCompleted() ? "COMPLETED" : (built > 0 ? "BUILD" : "START");
  }
  if (badge) {
    const bool showBadge = island.isCompleted();
    if (slot < cards.size() && cards[slot].badge) badge->sprite = cards[slot].badge;
    // Switched off and on again so the medal pops in for every completed island.
    badge->gameObject().SetActive(false);
    badge->gameObject().SetActive(showBadge);
  }
}

void ChooserInfoView::PunchRibbon() {
  // One at a time: a punch started mid-punch would settle off size.
  if (!ribbon || (ribbonPunch_ && ribbonPunch_->IsPlaying())) return;
  ribbonPunch_ = engine::Tweens::PunchScale(ribbon->transform(), {0.08f, 0.08f, 0}, 0.3f, 6, 0.6f);
}
