/*
 * Mirrors the first open test screen of the platform services onto a single page that is built
 * once and then switched on and off. Update, OnBack and CloseShown all go through Refresh, which
 * looks up the front screen again and stores it in shown_, so the page follows the services and
 * keeps no open or closed state of its own. The close button and the back key both end in
 * CloseShown; OnBack only puts a countdown check in front of it.
 */
#include "ui/popups/test_screen_overlay.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "platform/platform_services.h"
#include "platform/test_screen.h"
#include "ui/framework/back_stack.h"

namespace ui = engine::ui;

namespace {
std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  // The break goes before a line, and only once something has been joined: {"a", "b"} gives "a\nb"
  // with no break at the end.
  for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
  return joined;
}

// Null both when no services are installed and when nothing is open, so callers need one check.
// With several open, the first in the list is drawn.
std::shared_ptr<platform::TestScreen> TopScreen() {
  if (!platform::PlatformServices::IsInstalled()) return nullptr;
  auto screens = platform::PlatformServices::Get().OpenTestScreens();
  return screens.empty() ? nullptr : screens.front();
}
}  // namespace

void TestScreenOverlay::CloseShown() {
  // shown_ shares ownership, so the screen stays alive for the whole of Close() even if the
  // services drop it meanwhile.
  if (shown_) shown_->Close();
  Refresh();  // a closed screen disappears in the same frame
}

bool TestScreenOverlay::OnBack() {
  // Looked up again first, so the answer rests on what is open now and not on the last frame.
  Refresh();
  if (!shown_) return false;
  // The cast gives null for a screen that is not an advert; such a screen has no countdown to wait
  // for and closes at once.
  const auto* advert = dynamic_cast<const platform::TestAdvert*>(shown_.get());
  if (advert && !advert->CountdownFinished()) {
    if (countdownBadge) kit::Punch(*countdownBadge, 0.25f, 0.4f);
  } else {
    CloseShown();
  }
  // Also true when the advert stayed open: the press counts as used either way.
  return true;
}

void TestScreenOverlay::Update() { Refresh(); }

// Refresh calls this every frame, so it assigns only a value that differs.
void TestScreenOverlay::SetText(ui::Text* text, const std::string& value) {
  if (text && text->text != value) text->text = value;
}

void TestScreenOverlay::Refresh() {
  shown_ = TopScreen();
  // Has to come before the early return: otherwise the page would stay up, taking presses, after
  // its screen had closed.
  if (page) page->SetActive(shown_ != nullptr);
  if (!shown_) return;
  SetText(title, shown_->Title());
  SetText(lines, JoinLines(shown_->Lines()));

  const auto* advert = dynamic_cast<const platform::TestAdvert*>(shown_.get());
  const bool counting = advert && !advert->CountdownFinished();
  // The badge shows only while the countdown runs, the bar for as long as an advert is open. Other
  // screens show neither.
  if (countdownBadge) countdownBadge->gameObject().SetActive(counting);
  if (countdownBar) countdownBar->gameObject().SetActive(advert != nullptr);
  if (advert) {
    // Rounded up, so 4.2 seconds left reads 5 and the last second reads 1, not 0.
    SetText(countdown, std::to_string(static_cast<int>(std::ceil(advert->secondsLeft()))));
    // The full length is the time open plus the time left: 2 s open with 3 s left fills 2 / 5 =
    // 0.4. A total of 0 shows a full bar instead of dividing by zero.
    const double total = advert->SecondsOpen() + advert->secondsLeft();
    if (countdownBar) countdownBar->SetProgress(total > 0 ? static_cast<float>(advert->SecondsOpen() / total) : 1.f);
  }
  const bool greyed = !shown_->CloseEnabled();
  // Restyled only on a change. closeGreyed_ keeps describing the button while no screen is open,
  // so the next screen is compared with how the button really looks.
  if (greyed != closeGreyed_) {
    kit::SetGreyedOut(close, kit::Tone::Red, greyed);
    closeGreyed_ = greyed;
  }
}

namespace {
void BuildPage(TestScreenOverlay& overlay, ui::RectTransform& canvasRoot) {
  ui::RectTransform& page = ui::CreateElement("Page", canvasRoot);
  page.Stretch();
  auto* backdrop = page.gameObject().AddComponent<ui::Image>();
  backdrop->color = engine::Color::Hex(0x1a1230);  // opaque, like a real advert; takes every press while open
  overlay.page = page.gameObject().handle();

  // The backdrop stays on the stretched page and covers everything, while the content hangs under
  // Safe and keeps to the safe area.
  ui::RectTransform& safe = ui::CreateElement("Safe", page);
  safe.Stretch();
  safe.gameObject().AddComponent<ui::SafeArea>();

  ui::Text& tag = kit::Label(safe, "TEST SCREEN", engine::FontFace::Numbers, 40, kit::Colors(kit::Tone::Gold).main, 0);
  tag.rectTransform().SetAnchor({0.5f, 1});
  tag.rectTransform().anchoredPosition = {0, -110};

  overlay.title = &kit::TitleText(safe, "", 76);
  overlay.title->rectTransform().sizeDelta = {900, 200};
  overlay.title->rectTransform().anchoredPosition = {0, 330};
  overlay.title->wrap = true;

  ui::Image& badge = kit::Image(safe, "button_round.svg", {240, 252}, kit::Tone::Orange);
  badge.rectTransform().anchoredPosition = {0, 60};
  overlay.countdownBadge = &badge.rectTransform();
  // A child of the badge, so hiding the badge in Refresh hides the number with it.
  overlay.countdown = &kit::Label(badge.rectTransform(), "", engine::FontFace::Title, 120, engine::Color::White(), 10);
  overlay.countdown->rectTransform().anchoredPosition = {0, 14};
  overlay.countdown->shadow = true;

  overlay.countdownBar = &kit::ProgressBar(safe, {640, 56}, kit::Tone::Orange);
  overlay.countdownBar->GetComponent<ui::RectTransform>()->anchoredPosition = {0, -150};

  overlay.lines = &kit::Label(safe, "", engine::FontFace::Body, 48, engine::Color::White(), 0);
  overlay.lines->rectTransform().sizeDelta = {900, 260};
  overlay.lines->rectTransform().anchoredPosition = {0, -330};
  overlay.lines->wrap = true;
  overlay.lines->lineSpacing = 1.15f;

  overlay.close = kit::RoundButton(safe, "icon_close.svg", kit::Tone::Red, {136, 143});
  overlay.close.rect->SetAnchor({1, 1});
  overlay.close.rect->anchoredPosition = {-100, -110};
  overlay.close.rect->gameObject().SetName("Close");
  // The button hangs under the overlay's own canvas, so the captured reference is not used beyond
  // the overlay's life.
  overlay.close.button->onClick.Add([&overlay] { overlay.CloseShown(); });
}
}  // namespace

TestScreenOverlay& BuildTestScreenOverlay(engine::World& world) {
  ui::Canvas& canvas = ui::CreateCanvas(world, "TestScreenOverlay", TestScreenOverlay::kSortOrder);
  world.DontDestroyOnLoad(&canvas.gameObject());
  // Sits on the canvas object and not on the page: Refresh switches the page off, and an Update on
  // the page itself could not switch it on again.
  auto* overlay = canvas.gameObject().AddComponent<TestScreenOverlay>();
  auto* back = canvas.gameObject().AddComponent<BackHandler>();
  back->layer = BackHandler::Layer::Advert;
  back->onBack = [overlay] { return overlay->OnBack(); };
  BuildPage(*overlay, canvas.rectTransform());
  overlay->page->SetActive(false);
  return *overlay;
}
