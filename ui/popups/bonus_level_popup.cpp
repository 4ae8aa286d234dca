/*
 * Builds the bonus level offer and runs it from the play press to the scene change. The press asks
 * the ads manager for a rewarded video and closes the popup straight away; the reward callback
 * later runs the onAccepted hook and loads the bonus scene. Closing is staged: listeners are told
 * first, the hide tweens play, and a routine sets the hide flag a second later. Show() has to undo
 * what Close() left behind.
 */
#include "ui/popups/bonus_level_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/process_statics.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "engine/ui/ui_tweens.h"
#include "game/managers/ads_manager.h"
#include "game/seam/scene_names.h"
#include "ui/popups/popup_frame.h"

namespace ui = engine::ui;

namespace {
// onAccepted is static and outlives any one popup, so the engine is given a function that clears
// it.
[[maybe_unused]] const bool kStaticsRegistered =
    engine::RegisterProcessStatics("BonusLevelPopup", [] { BonusLevelPopup::onAccepted = nullptr; });
}  // namespace

void BonusLevelPopup::Show() {
  StopAllRoutines();  // a pending fade-out from the last close must not hide this showing
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
  UiPopup::Show();
}

void BonusLevelPopup::Close() {
  // While it animates away the next popup may already be up: let presses through to it.
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
  // Listeners hear of the close before the animation starts, so they don't wait out the delay
  // below.
  onClose.Invoke();
  PlayHide();
  ForceClose();
}

// Despite the name this is not instant: it only starts the one second wait, which
// StopAllRoutines() in Show() can still cancel.
void BonusLevelPopup::ForceClose() { StartRoutine(HideAfterDelay()); }

engine::Routine BonusLevelPopup::HideAfterDelay() {
  // The wait must outlast PlayHide(), whose longest tween ends at 0.15 + 0.4 = 0.55 seconds. A
  // shorter wait could cut the animation off.
  co_await engine::Delay(1000);
  hide = true;
}

void BonusLevelPopup::PlayHide() {
  if (panel) engine::Tweens::Scale(panel->transform(), 0.f, 0.3f)->SetEase(engine::Ease::InBack)->SetUpdate(true);
  if (backdrop) engine::Tweens::Fade(*backdrop, 0.f, 0.4f)->SetDelay(0.15f)->SetUpdate(true);
}

void BonusLevelPopup::GoToBonusLevel() {
  // The callback captures nothing and calls a static method, so the reward does not depend on this
  // popup still being open when it arrives. Without an ads manager the press just closes the
  // popup.
  if (AdsManager* ads = AdsManager::Instance())
    ads->ShowRewardedVideo(kPlacement, [](const platform::RewardPlacement&) { OnRewardGranted(); });
  Close();
}

void BonusLevelPopup::OnRewardGranted() {
  // The hook must run before the load is requested, and it may be empty.
  if (onAccepted) onAccepted();
  engine::World::Current().LoadScene(Scenes::kBonus);
}

namespace {
// The star the offer is about, with sparkles twinkling round it.
void Showpiece(ui::RectTransform& panel, PopupFrame& frame) {
  ui::RectTransform& piece = kit::Element(panel, "Showpiece", {400, 260});
  piece.anchoredPosition = {0, 150};
  // x and y are the position and z is the size, used for both width and height.
  const glm::vec3 sparkles[] = {{-150, 70, 64}, {160, 40, 48}, {-110, -80, 40}, {130, -90, 56}};
  for (const glm::vec3& s : sparkles) {
    ui::Image& sparkle = kit::Image(piece, "sparkle.svg", {s.z, s.z});
    sparkle.color = kit::Colors(kit::Tone::Gold).main;
    sparkle.rectTransform().anchoredPosition = {s.x, s.y};
    auto* twinkle = sparkle.gameObject().AddComponent<ui::TweenAnimation>();
    twinkle->from = {0.6f, 0.6f, 1};
    twinkle->to = {1.15f, 1.15f, 1};
    // Bigger sparkles twinkle more slowly: size 64 takes 0.7 + 0.1 * 4 = 1.1 seconds a swing and
    // size 40 takes 0.95, so the four drift out of step.
    twinkle->duration = 0.7f + 0.1f * (s.z / 16);
    twinkle->ease = engine::Ease::InOutSine;
    twinkle->loops = -1;
    twinkle->loopType = engine::LoopType::Yoyo;
    frame.tweens.push_back(twinkle);
  }
  ui::Image& star = kit::Image(piece, "star.svg", {230, 230});
  frame.tweens.push_back(&kit::PopIn(star.rectTransform(), 0.4f, 0.12f));
}

// A slow breathing pulse on the play button's holder (the button keeps its
// own scale for its pressed look).
ui::TweenAnimation& Breathe(ui::RectTransform& holder) {
  auto* pulse = holder.gameObject().AddComponent<ui::TweenAnimation>();
  pulse->from = {1, 1, 1};
  pulse->to = {1.06f, 1.06f, 1};
  pulse->duration = 0.6f;
  pulse->delay = 0.4f;
  pulse->ease = engine::Ease::InOutSine;
  pulse->loops = -1;
  pulse->loopType = engine::LoopType::Yoyo;
  return *pulse;
}
}  // namespace

BonusLevelPopup& BuildBonusLevelPopup(ui::RectTransform& parent) {
  PopupFrame frame = BuildPopupFrame(parent, "BonusLevelPopup", {860, 820}, "Bonus level!", kit::Tone::Purple);
  ui::RectTransform& panel = *frame.panel;
  Showpiece(panel, frame);
  kit::BodyText(panel, "Play a bonus level\nand win extra coins!").rectTransform().anchoredPosition = {0, -50};

  ui::RectTransform& holder = kit::Element(panel, "PlayHolder", {520, 168});
  holder.SetAnchor({0.5f, 0});
  holder.anchoredPosition = {0, 170};
  frame.tweens.push_back(&Breathe(holder));
  kit::KitButton play = kit::RewardedButton(holder, "Play", {520, 168});

  BonusLevelPopup& popup = AttachPopup<BonusLevelPopup>(frame);
  popup.panel = frame.panel->handle<ui::RectTransform>();
  // The backdrop handle points at the root's group, the same one AttachPopup stores as
  // canvasGroup. Fading it in PlayHide() therefore fades the whole popup, not just the dim.
  popup.backdrop = frame.group->handle<ui::CanvasGroup>();
  play.button->onClick.Add([&popup] { popup.GoToBonusLevel(); });
  return popup;
}
