/*
 * Builds the island scene's canvas: the chooser, the filler and an overlay for the completion
 * banner, and hands back pointers to the parts in a MetaCoreUi. Small helpers place the controls,
 * and the view components receive pointers to the elements they work on. Clicks go to
 * MainMetaController, MainCanvas or the scene loader, each looked up when the click happens,
 * because some of these are created after the buttons. MainCanvas is added last, once the screens
 * and arrows it switches exist, and both screens start hidden.
 */
#include "meta/island/meta_core_ui.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "game/utilities/scene_loader.h"
#include "meta/coins/coin_views.h"
#include "meta/coins/coins_pool.h"
#include "meta/island/back_key.h"
#include "meta/island/coin_button.h"
#include "meta/island/coins_left_ui.h"
#include "meta/island/completed_anim.h"
#include "meta/island/filler_info_view.h"
#include "meta/island/hold_hint.h"
#include "meta/island/island_complete_toast.h"
#include "meta/island/main_canvas.h"
#include "meta/island/main_meta_controller.h"

namespace island {

namespace ui = engine::ui;

namespace {

constexpr int kCanvasOrder = 10;
constexpr glm::vec2 kCornerButtonSize{136, 143};
constexpr glm::vec2 kArrowSize{150, 157};
constexpr glm::vec2 kLabelPanelSize{236, 92};
constexpr int kPoolStartCount = 24;
constexpr glm::vec2 kBadgeSize = kMedalSize;

// Uses one point as both anchor and pivot, so the position is the gap between the element's own
// corner or edge and the same one of its parent. {1, 1} with {-40, -64} puts the top right corner
// 40 in from the right and 64 down. It overwrites the pivot, so a caller that wants another one
// sets it afterwards.
void Place(ui::RectTransform& rect, glm::vec2 anchor, glm::vec2 position) {
  rect.SetAnchor(anchor);
  rect.pivot = anchor;
  rect.anchoredPosition = position;
}

ui::RectTransform& Screen(ui::RectTransform& canvas, const char* name) {
  ui::RectTransform& screen = ui::CreateElement(name, canvas);
  screen.Stretch();
  return screen;
}

// A second full-size layer inside a screen, for the buttons, counters and titles. The medal, the
// coins-left label and the hold hint are parented to the screen itself instead.
ui::RectTransform& SafeArea(ui::RectTransform& screen) {
  ui::RectTransform& safe = ui::CreateElement("Safe", screen);
  safe.Stretch();
  safe.gameObject().AddComponent<ui::SafeArea>();
  return safe;
}

template <typename F>
void OnClick(const kit::KitButton& button, F&& action) {
  button.button->onClick.Add(std::forward<F>(action));
}

// Finds the controller at the moment of the click, since BuildMetaCore creates it only after this
// UI. With no controller the click does nothing.
void WithController(void (MainMetaController::*action)()) {
  if (MainMetaController* controller = MainMetaController::instance.get()) (controller->*action)();
}

kit::KitButton CornerBackButton(ui::RectTransform& safe, const char* name) {
  kit::KitButton back = kit::RoundButton(safe, "icon_back.svg", kit::Tone::Blue, kCornerButtonSize);
  // Both screens have such a button; the name tells them apart in the object tree.
  back.rect->gameObject().SetName(name);
  Place(*back.rect, {0, 1}, {36, -40});
  return back;
}

coins::CoinCounter CornerCoinCounter(ui::RectTransform& safe) {
  coins::CoinCounter counter = coins::CreateCoinCounter(safe);
  Place(*counter.rect, {1, 1}, {-40, -64});
  return counter;
}

// ---- chooser ---------------------------------------------------------------

kit::KitButton Arrow(ui::RectTransform& safe, bool left) {
  kit::KitButton arrow = kit::RoundButton(safe, "icon_arrow_right.svg", kit::Tone::Blue, kArrowSize);
  arrow.rect->gameObject().SetName(left ? "Previous" : "Next");
  // The arrows flank the select button: 150 wide and centred at 390, the right one starts at 315,
  // while the 500 wide button ends at 250. Their middles match too, 216 + 78.5 against 210 + 84.
  Place(*arrow.rect, {0.5f, 0}, {left ? -390.f : 390.f, 216});
  arrow.rect->pivot = {0.5f, 0};
  // One drawing for both: the left arrow is the right one turned round.
  if (left) arrow.icon->transform().SetLocalScale({-1, 1, 1});
  return arrow;
}

void BuildTitle(ui::RectTransform& safe, ChooserInfoView& info) {
  ui::RectTransform& holder = kit::Element(safe, "Title", {760, 10});
  Place(holder, {0.5f, 1}, {0, -236});
  info.ribbon = &kit::Ribbon(holder, "", kit::Tone::Blue);
  // Ribbon returns the ribbon and not its text, so the text is looked up among its children.
  info.title = info.ribbon->gameObject().GetComponentInChildren<ui::Text>();
}

void BuildProgress(ui::RectTransform& safe, ChooserInfoView& info) {
  kit::ProgressBarView& bar = kit::ProgressBar(safe, {520, 56}, kit::Tone::Gold);
  auto* rect = bar.GetComponent<ui::RectTransform>();
  Place(*rect, {0.5f, 1}, {0, -410});
  // Place left the pivot on the top edge. Moving it to the middle makes -410 the bar's centre
  // line, so the 56 tall bar runs from -382 to -438 instead of hanging below -410.
  rect->pivot = {0.5f, 0.5f};
  info.progressBar = &bar;
  ui::Text& count = kit::Label(*rect, "0 / 0", engine::FontFace::Numbers, 44, engine::Color::White(), 7, kit::kInk);
  count.rectTransform().sizeDelta = {300, 60};
  count.rectTransform().anchoredPosition = {0, 2};
  info.progressText = &count;
}

void BuildBadge(ui::RectTransform& chooser, ChooserInfoView& info) {
  ui::RectTransform& rect = kit::Element(chooser, "Medal", kBadgeSize);
  Place(rect, {0.5f, 1}, {0, -372});
  auto* badge = rect.gameObject().AddComponent<ui::Image>();
  // The plain medal, there from the start because a card's own badge can be null when its drawing
  // failed to load.
  badge->sprite = kit::UiSprite("art/islands/badge_complete.svg", kBadgeSize);
  badge->raycastTarget = false;
  rect.gameObject().AddComponent<CompletedAnim>();
  rect.gameObject().SetActive(false);
  info.badge = badge;
}

engine::GameObject* BuildChooser(ui::RectTransform& canvas, MetaCoreUi& out, std::vector<ChooserInfoView::Card> cards) {
  ui::RectTransform& screen = Screen(canvas, "Chooser");
  auto* info = screen.gameObject().AddComponent<ChooserInfoView>();
  info->cards = std::move(cards);
  BuildBadge(screen, *info);
  ui::RectTransform& safe = SafeArea(screen);

  out.home = CornerBackButton(safe, "Home");
  auto* loader = out.home.rect->gameObject().AddComponent<ButtonLoadScene>();
  // Captures a handle and not the pointer, so a click after the loader is gone does nothing.
  OnClick(out.home, [handle = loader->handle<ButtonLoadScene>()] {
    if (ButtonLoadScene* l = handle.get()) l->LoadMainGameplay();
  });
  info->wallet = CornerCoinCounter(safe).widget;
  BuildTitle(safe, *info);
  BuildProgress(safe, *info);

  // Its click is connected in BuildMetaCoreUi, because the MainCanvas it calls does not exist yet.
  out.select = kit::PillButton(safe, "Build", kit::Tone::Green, {500, 168});
  Place(*out.select.rect, {0.5f, 0}, {0, 210});
  out.select.rect->gameObject().SetName("Select");
  info->select = out.select;
  out.previous = Arrow(safe, true);
  out.next = Arrow(safe, false);
  OnClick(out.previous, [] { WithController(&MainMetaController::ChoosePreviousIsland); });
  OnClick(out.next, [] { WithController(&MainMetaController::ChooseNextIsland); });

  out.chooserInfo = info;
  return &screen.gameObject();
}

// ---- filler ----------------------------------------------------------------

CoinsLeftUI& BuildCoinsLeftLabel(ui::RectTransform& screen) {
  // The label is a point without size, anchored to the screen's bottom left corner, from which
  // PlaceLabel's canvas units are counted. The visible panel is a child, so it can be offset from
  // that point to either side or above.
  ui::RectTransform& label = kit::Element(screen, "CoinsLeft", {0, 0});
  label.SetAnchor({0, 0});
  ui::RectTransform& back = kit::Element(label, "Panel", kLabelPanelSize);
  auto* plate = back.gameObject().AddComponent<ui::Image>();
  // The width follows from the height to keep the 720 to 64 proportions: 720 * 92 / 64 = 1035.
  plate->sprite = kit::UiSprite("progress_bar_back.svg", {720 * kLabelPanelSize.y / 64, kLabelPanelSize.y});
  plate->type = ui::ImageType::Sliced;
  // Half the height, 46, is kept unstretched at each end; the middle takes up the rest of the
  // panel's width, 236 - 92 = 144.
  plate->borderOverride = glm::vec4{kLabelPanelSize.y / 2, 0, kLabelPanelSize.y / 2, 0};
  plate->color = engine::Color{1, 1, 1, 0.94f};
  plate->raycastTarget = false;  // holding on the object under the label still builds
  ui::Image& coin = kit::CoinIcon(back, 76);
  Place(coin.rectTransform(), {0, 0.5f}, {4, 2});
  ui::Text& text = kit::Label(back, "0", engine::FontFace::Numbers, 54, engine::Color::White(), 8, kit::kInk);
  // 236 - 96 = 140 wide and ending 22 short of the right edge, so the number's box runs from 74 to
  // 214 across the panel.
  text.rectTransform().sizeDelta = {kLabelPanelSize.x - 96, 76};
  Place(text.rectTransform(), {1, 0.5f}, {-22, 2});
  text.shadow = true;
  auto* coinsLeft = label.gameObject().AddComponent<CoinsLeftUI>();
  coinsLeft->_back = &back;
  coinsLeft->_text = &text;
  return *coinsLeft;
}

CoinButton& BuildCoinButton(ui::RectTransform& safe, MetaCoreUi& out) {
  coins::CoinCounter counter = CornerCoinCounter(safe);
  counter.rect->gameObject().SetName("CoinButton");
  // The pool hangs under the counter's icon, so its coins are positioned relative to that icon.
  ui::RectTransform& pool = kit::Element(*counter.icon, "CoinsPool", {64, 64});
  ui::Image& coin = kit::CoinIcon(pool, 64);
  coin.gameObject().SetName("Coin");
  // This coin is only the pool's template and is not meant to be seen itself.
  coin.gameObject().SetActive(false);
  auto* coinsPool = pool.gameObject().AddComponent<CoinsPool>();
  coinsPool->_coinTemplate = &coin.rectTransform();
  coinsPool->_poolStartCount = kPoolStartCount;
  auto* button = counter.rect->gameObject().AddComponent<CoinButton>();
  button->_coinsPool = coinsPool;
  button->_coinsText = counter.text;
  button->_coinIcon = counter.icon;
  out.coinsPool = coinsPool;
  return *button;
}

void BuildNamePlate(ui::RectTransform& safe, FillerInfoView& info) {
  ui::Text& title = kit::LevelPlate(safe, "");
  // LevelPlate returns the text, so the plate is reached as its parent; this needs the text to sit
  // directly under the plate.
  ui::RectTransform& plate = *title.rectTransform().parentRect();
  plate.sizeDelta = {600, 112};
  Place(plate, {0.5f, 1}, {0, -210});
  title.rectTransform().sizeDelta = {520, 90};
  ui::Text& caption = kit::Label(safe, "", engine::FontFace::Numbers, 40, engine::Color::White(), 7, kit::kInk);
  caption.rectTransform().sizeDelta = {600, 60};
  // The plate's top is at -210 and it is 112 tall, so it ends at -322 and the caption starts 8
  // below it.
  Place(caption.rectTransform(), {0.5f, 1}, {0, -330});
  caption.shadow = true;
  info.title = &title;
  info.caption = &caption;
  info.plate = &plate;
}

HoldHint& BuildHoldHint(ui::RectTransform& screen) {
  ui::RectTransform& root = ui::CreateElement("HoldHint", screen);
  root.Stretch();
  auto* group = root.gameObject().AddComponent<ui::CanvasGroup>();
  group->blocksRaycasts = false;  // a hint: presses go through to the island
  ui::Text& text = kit::TitleText(root, "Hold to build", 66);
  text.rectTransform().sizeDelta = {900, 100};
  Place(text.rectTransform(), {0.5f, 0}, {0, 330});
  ui::Image& hand = kit::Image(root, "hand_pointer.svg", {170, 170});
  // The fingertip lies 28 from the left and 22 from the top of a 235 unit drawing. Pivots count
  // from the bottom, hence the 1 minus: about 0.12 across and 0.91 up.
  hand.rectTransform().pivot = {28.f / 235, 1 - 22.f / 235};  // presses with the fingertip
  auto* hint = root.gameObject().AddComponent<HoldHint>();
  hint->group = group;
  hint->text = &text;
  hint->hand = &hand.rectTransform();
  return *hint;
}

engine::GameObject* BuildFiller(ui::RectTransform& canvas, MetaCoreUi& out) {
  ui::RectTransform& screen = Screen(canvas, "Filler");
  // Comes before the coin button, which is given a pointer to this label below.
  out.coinsLeft = &BuildCoinsLeftLabel(screen);
  ui::RectTransform& safe = SafeArea(screen);
  out.back = CornerBackButton(safe, "Back");
  // The controller passes this on to MainCanvas::OnBackToChooser, which shows the chooser and then
  // deactivates the island, storing the index.
  OnClick(out.back, [] { WithController(&MainMetaController::OnBackToChooser); });
  out.coinButton = &BuildCoinButton(safe, out);
  out.coinButton->_coinsLeftUI = out.coinsLeft;
  out.fillerInfo = screen.gameObject().AddComponent<FillerInfoView>();
  BuildNamePlate(safe, *out.fillerInfo);
  out.holdHint = &BuildHoldHint(screen);
  return &screen.gameObject();
}

// ---- overlay ---------------------------------------------------------------

IslandCompleteToast& BuildToast(ui::RectTransform& canvas) {
  // A layer apart from the two windows: completing an island makes MainCanvas hide the filler, and
  // a banner inside it would vanish at that moment.
  ui::RectTransform& overlay = Screen(canvas, "Overlay");
  ui::RectTransform& banner = kit::Element(overlay, "IslandComplete", {900, 220});
  Place(banner, {0.5f, 0.5f}, {0, -400});  // over the sea under the island, clear of the top bar
  auto* group = banner.gameObject().AddComponent<ui::CanvasGroup>();
  // The banner lets presses through to the controls behind it.
  group->blocksRaycasts = false;
  ui::RectTransform& ribbonHolder = kit::Element(banner, "Holder", {760, 10});
  Place(ribbonHolder, {0.5f, 0.5f}, {0, 100});
  kit::Ribbon(ribbonHolder, "Island complete!", kit::Tone::Green);
  auto* toast = overlay.gameObject().AddComponent<IslandCompleteToast>();
  toast->banner = &banner;
  toast->group = group;
  return *toast;
}

}  // namespace

MetaCoreUi BuildMetaCoreUi(std::vector<ChooserInfoView::Card> cards) {
  MetaCoreUi out;
  ui::Canvas& canvas = ui::CreateCanvas(engine::World::Current(), "MetaCoreCanvas", kCanvasOrder);
  out.canvas = &canvas;
  ui::RectTransform& root = canvas.rectTransform();
  out.chooser = BuildChooser(root, out, std::move(cards));
  out.filler = BuildFiller(root, out);
  out.toast = &BuildToast(root);

  out.mainCanvas = canvas.gameObject().AddComponent<MainCanvas>();
  auto* backKey = canvas.gameObject().AddComponent<BackKey>();
  backKey->filler = out.filler->handle();
  // The loader that BuildChooser put on the home button, so the back key and that button share
  // one.
  backKey->loader = out.home.rect->gameObject().GetComponent<ButtonLoadScene>();
  // The order has to match the enums, whose values index these arrays: Chooser 0 and Filler 1,
  // then Left 0 and Right 1.
  out.mainCanvas->_uiWindow = {out.chooser->handle(), out.filler->handle()};
  out.mainCanvas->_arrow = {out.previous.rect->gameObject().handle(), out.next.rect->gameObject().handle()};
  OnClick(out.select, [handle = out.mainCanvas->handle<MainCanvas>()] {
    if (MainCanvas* main = handle.get()) main->OnSelectIsland();
  });
  // Neither screen shows until the controller has looked at the islands.
  out.chooser->SetActive(false);
  out.filler->SetActive(false);
  return out;
}

}  // namespace island
