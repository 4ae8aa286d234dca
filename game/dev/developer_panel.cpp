/*
 * Builds a run-long panel of buttons on its own canvas and wires them to the level flow, the
 * picker and a few settings. The component sits on the canvas object while Toggle hides the panel
 * beneath it, so F1 is still heard when the panel is closed. The previous, next and jump buttons
 * write show_level first and load afterwards, because the scene reads its place from the store.
 * RefreshLabels brings the button texts up to date after a change.
 */
#include "game/dev/developer_panel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/gamemanager.h"
#include "game/managers/ab_test_manager.h"
#include "game/seam/scene_names.h"
#include "meta/coins/coin_manager.h"
#include "platform/desktop_haptics.h"
#include "platform/platform_services.h"
#include "ui/framework/back_stack.h"
#include "ui/kit/kit.h"

namespace ui = engine::ui;

namespace {

constexpr float kSpeeds[] = {1.f, 2.f, 4.f, 0.5f};

// Does nothing in a scene without a level controller. A plain function pointer takes only lambdas
// without captures, so no action can hold on to a controller that a scene load destroys.
void OnLevel(void (*action)(Gamemanager&)) {
  if (Gamemanager* gm = Gamemanager::Instance.get()) action(*gm);
}

// A jump counts the levels before it as played, so the plate, the SDK's
// level number and analytics all name the level jumped to.
void CountAsPlayedUpTo(int level) { engine::Prefs::SetInt("show_level", std::max(level, 0)); }

}  // namespace

void DeveloperPanel::Update() {
  if (world().input().GetKeyDown(engine::Key::F1)) Toggle();
  if (open()) {
    FlashHaptics();
    ShowDrawCounts();
  }
}

void DeveloperPanel::ShowDrawCounts() {
  if (!drawsText) return;
  const engine::RenderSystem::FrameStats& f = engine::RenderSystem::Of(world()).lastFrame();
  drawsText->text = fmt::format("draws {}  triangles {}\nculled {} of {}", f.draws, f.triangles, f.culled, f.renderers);
}

void DeveloperPanel::Toggle() {
  if (!panel) return;
  panel->SetActive(!panel->activeSelf());
  if (hapticsText) hapticsText->gameObject().SetActive(panel->activeSelf());
  // The counts hang on the canvas and not in the panel, so hiding the panel alone would leave them
  // on screen.
  if (drawsText) drawsText->gameObject().SetActive(panel->activeSelf());
  // The catalogue is read on opening: it is installed after the panel is built.
  if (open()) picker.Refresh();
  RefreshLabels();
}

void DeveloperPanel::CycleVariant() {
  ABTestManager* ab = ABTestManager::Instance();
  if (!ab) return;
  // Wraps after three variants, 2 to 0, and brings a value outside them back in: 7 gives 8 % 3 =
  // 2.
  ab->SetVariant(static_cast<ABTestManager::MetaABTest>((static_cast<int>(ab->Variant()) + 1) % 3));
  RefreshLabels();
  // Each variant has its own level list, so the scene is loaded again to place from it.
  OnLevel([](Gamemanager& gm) { gm.LoadAgainLevel(); });
}

void DeveloperPanel::CycleSpeed() {
  const float now = world().time().timeScale();
  std::size_t next = 0;
  // Goes 1, 2, 4, 0.5 and back to 1. Exact comparison works because the scale was set from this
  // table; a scale from elsewhere matches nothing and next stays 0, which is speed 1.
  for (std::size_t i = 0; i < std::size(kSpeeds); ++i)
    if (kSpeeds[i] == now) next = (i + 1) % std::size(kSpeeds);
  world().time().SetTimeScale(kSpeeds[next]);
  RefreshLabels();
}

void DeveloperPanel::CycleType(int step) {
  picker.CycleType(step);
  RefreshLabels();
}

void DeveloperPanel::CycleTemplate(int step) {
  picker.CycleTemplate(step);
  RefreshLabels();
}

void DeveloperPanel::PlayPicked(void (*play)(LevelPicker&)) {
  // Closed first: the panel would hide the level it loads.
  if (open()) Toggle();
  play(picker);
}

void DeveloperPanel::RefreshLabels() {
  if (typeText) typeText->text = "Play " + picker.SelectedType();
  if (templateText) templateText->text = "Play " + picker.SelectedTemplate();
  if (variantText && ABTestManager::Instance())
    variantText->text = "Variant " + ABTestManager::VariantName(ABTestManager::Instance()->Variant());
  if (speedText) speedText->text = fmt::format("Speed x{}", world().time().timeScale());
}

void DeveloperPanel::FlashHaptics() {
  if (!hapticsText || !platform::PlatformServices::IsInstalled()) return;
  const platform::DesktopHaptics* haptics = platform::PlatformServices::Get().desktopHaptics();
  if (!haptics) return;
  // One line: the newest few patterns of the last second.
  std::vector<std::string> recent;
  for (const auto& r : haptics->Recent())
    if (haptics->Now() - r.realTime < 1.0) recent.emplace_back(platform::HapticPatternName(r.pattern));
  // With five names the first two go. The size is checked first, since end() - 3 on a shorter list
  // would point before its start.
  if (recent.size() > 3) recent.erase(recent.begin(), recent.end() - 3);
  hapticsText->text = recent.empty() ? "haptics: -" : fmt::format("haptics: {}", fmt::join(recent, ", "));
}

DeveloperPanel& BuildDeveloperPanel() {
  engine::World& world = engine::World::Current();
  ui::Canvas& canvas = ui::CreateCanvas(world, "DeveloperPanel", 900);
  // Scene loads must not destroy the panel: its buttons start them, and the actions below keep the
  // raw dev pointer for the run.
  world.DontDestroyOnLoad(&canvas.gameObject());
  auto* dev = canvas.gameObject().AddComponent<DeveloperPanel>();
  auto* back = canvas.gameObject().AddComponent<BackHandler>();
  back->layer = BackHandler::Layer::Panel;
  // A closed panel returns false, so only an open one answers the back press.
  back->onBack = [dev] {
    if (!dev->open()) return false;
    dev->Toggle();
    return true;
  };

  ui::RectTransform& panel = kit::Panel(canvas.rectTransform(), {760, 1400});
  dev->panel = &panel.gameObject();
  kit::Ribbon(panel, "Developer", kit::Tone::Purple);
  // Eleven rows of 88 and ten gaps of 10 take 1068 of the 1160; a twelfth row would need 1166.
  ui::RectTransform& column = kit::Element(panel, "Buttons", {560, 1160});
  column.anchoredPosition = {0, -40};
  auto* layout = column.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 10;
  layout->childAlignment = ui::TextAnchor::UpperCenter;

  // The actions outlive this function, so they hold dev by value; a reference to a local such as
  // layout would dangle at the first press.
  auto add = [&](const char* label, kit::Tone tone, std::function<void()> action) {
    kit::KitButton b = kit::PillButton(column, label, tone, {520, 88});
    b.button->onClick.Add(std::move(action));
    return b;
  };
  // "< what >": the arrows choose, the wide middle button plays the choice.
  auto addPicker = [&](const char* name, const std::function<void(int)>& cycle, std::function<void()> play) {
    // The three buttons and two gaps fill the row: 88 + 10 + 324 + 10 + 88 = 520.
    ui::RectTransform& row = kit::Element(column, name, {520, 88});
    auto* across = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
    across->spacing = 10;
    across->childAlignment = ui::TextAnchor::MiddleCenter;
    kit::PillButton(row, "<", kit::Tone::Blue, {88, 88}).button->onClick.Add([cycle] { cycle(-1); });
    kit::KitButton middle = kit::PillButton(row, "Play", kit::Tone::Green, {324, 88});
    middle.button->onClick.Add(std::move(play));
    kit::PillButton(row, ">", kit::Tone::Blue, {88, 88}).button->onClick.Add([cycle] { cycle(1); });
    return middle.label;
  };
  add("Win level", kit::Tone::Green, [] { OnLevel([](Gamemanager& gm) { gm.Win(); }); });
  add("Previous level", kit::Tone::Blue, [] {
    OnLevel([](Gamemanager& gm) {
      // PreviousLevel has no lower limit of its own.
      if (gm.level <= 0) return;
      // From level 5 this stores 4 played levels and PreviousLevel then stores position 4, so the
      // plate reads LEVEL 5.
      CountAsPlayedUpTo(gm.level - 1);
      gm.PreviousLevel();
    });
  });
  add("Next level", kit::Tone::Blue, [] {
    OnLevel([](Gamemanager& gm) {
      CountAsPlayedUpTo(gm.level + 1);
      gm.LoadSpecificLevel(gm.level + 1);
    });
  });
  add("Jump to 28", kit::Tone::Blue, [] {
    OnLevel([](Gamemanager& gm) {
      // 28 counts from 0 here, so the plate reads LEVEL 29.
      CountAsPlayedUpTo(28);
      gm.JumpTo28();
    });
  });
  dev->typeText = addPicker(
      "TypePicker", [dev](int step) { dev->CycleType(step); },
      [dev] { dev->PlayPicked([](LevelPicker& p) { p.PlayType(); }); });
  dev->templateText = addPicker(
      "TemplatePicker", [dev](int step) { dev->CycleTemplate(step); },
      [dev] { dev->PlayPicked([](LevelPicker& p) { p.PlayTemplate(); }); });
  add("+500 coins", kit::Tone::Orange, [] {
    if (CoinManager* coins = CoinManager::Instance()) coins->EarnCoins();
  });
  dev->variantText = add("Variant", kit::Tone::Purple, [dev] { dev->CycleVariant(); }).label;
  dev->speedText = add("Speed", kit::Tone::Purple, [dev] { dev->CycleSpeed(); }).label;
  // The emoji-mix runner, and back to the game from it.
  add("Emoji test levels", kit::Tone::Purple, [] {
    engine::World& w = engine::World::Current();
    w.LoadScene(w.activeSceneName() == Scenes::kTestLoader ? Scenes::kParents : Scenes::kTestLoader);
  });
  add("Close", kit::Tone::Red, [dev] { dev->Toggle(); });

  // Inside the panel, under its buttons: over the scene it hid the island button.
  ui::Text& haptics = kit::Label(panel, "haptics: -", engine::FontFace::Body, 36, kit::kInk, 0);
  haptics.rectTransform().SetAnchor({0.5f, 0});
  haptics.rectTransform().pivot = {0.5f, 0};
  haptics.rectTransform().anchoredPosition = {0, 50};
  haptics.rectTransform().sizeDelta = {640, 100};
  haptics.raycastTarget = false;
  dev->hapticsText = &haptics;

  ui::Text& draws = kit::Label(canvas.rectTransform(), "draws -", engine::FontFace::Body, 36);
  draws.rectTransform().SetAnchor({1, 0});
  draws.rectTransform().pivot = {1, 0};
  draws.rectTransform().anchoredPosition = {-24, 24};
  draws.rectTransform().sizeDelta = {520, 120};
  // The counts lie over the running scene, so they must not catch presses meant for the game.
  draws.raycastTarget = false;
  dev->drawsText = &draws;

  // All three start hidden, the state that the first Toggle flips.
  panel.gameObject().SetActive(false);
  haptics.gameObject().SetActive(false);
  draws.gameObject().SetActive(false);
  return *dev;
}
