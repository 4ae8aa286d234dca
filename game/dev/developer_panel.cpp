#include "game/dev/developer_panel.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "game/flow/gamemanager.h"
#include "game/launch/ab_test_manager.h"
#include "meta/coins/coin_manager.h"
#include "platform/desktop_haptics.h"
#include "platform/platform_services.h"
#include "ui/kit/kit.h"

namespace ui = engine::ui;

DeveloperPanel* DeveloperPanel::instance = nullptr;

namespace {

constexpr float kSpeeds[] = {1.f, 2.f, 4.f, 0.5f};

void OnLevel(void (*action)(Gamemanager&)) {
  if (Gamemanager* gm = Gamemanager::Instance) action(*gm);
}

}  // namespace

void DeveloperPanel::Awake() { instance = this; }

void DeveloperPanel::OnDestroy() {
  if (instance == this) instance = nullptr;
}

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
  if (drawsText) drawsText->gameObject().SetActive(panel->activeSelf());
  RefreshLabels();
}

void DeveloperPanel::CycleVariant() {
  ABTestManager* ab = ABTestManager::Instance();
  if (!ab) return;
  ab->SetVariant(static_cast<ABTestManager::MetaABTest>((static_cast<int>(ab->Variant()) + 1) % 3));
  RefreshLabels();
  OnLevel([](Gamemanager& gm) { gm.LoadAgainLevel(); });
}

void DeveloperPanel::CycleSpeed() {
  const float now = world().time().timeScale();
  std::size_t next = 0;
  for (std::size_t i = 0; i < std::size(kSpeeds); ++i)
    if (kSpeeds[i] == now) next = (i + 1) % std::size(kSpeeds);
  world().time().SetTimeScale(kSpeeds[next]);
  RefreshLabels();
}

void DeveloperPanel::RefreshLabels() {
  if (variantText && ABTestManager::Instance())
    variantText->text = "Variant " + ABTestManager::VariantName(ABTestManager::Instance()->Variant());
  if (speedText) speedText->text = fmt::format("Speed x{}", world().time().timeScale());
}

void DeveloperPanel::FlashHaptics() {
  if (!hapticsText || !platform::PlatformServices::IsInstalled()) return;
  const platform::DesktopHaptics* haptics = platform::PlatformServices::Get().desktopHaptics();
  if (!haptics) return;
  std::string lines;
  for (const auto& r : haptics->Recent())
    if (haptics->Now() - r.realTime < 1.0) lines += std::string(platform::HapticPatternName(r.pattern)) + "\n";
  hapticsText->text = lines.empty() ? "haptics: -" : "haptics:\n" + lines;
}

DeveloperPanel& BuildDeveloperPanel() {
  engine::World& world = engine::World::Current();
  ui::Canvas& canvas = ui::CreateCanvas(world, "DeveloperPanel", 900);
  world.DontDestroyOnLoad(&canvas.gameObject());
  auto* dev = canvas.gameObject().AddComponent<DeveloperPanel>();

  ui::RectTransform& panel = kit::Panel(canvas.rectTransform(), {760, 1280});
  dev->panel = &panel.gameObject();
  kit::Ribbon(panel, "Developer", kit::Tone::Purple);
  ui::RectTransform& column = kit::Element(panel, "Buttons", {560, 1040});
  column.anchoredPosition = {0, -40};
  auto* layout = column.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout->spacing = 14;
  layout->childAlignment = ui::TextAnchor::UpperCenter;

  auto add = [&](const char* label, kit::Tone tone, std::function<void()> action) {
    kit::KitButton b = kit::PillButton(column, label, tone, {520, 112});
    b.button->onClick.Add(std::move(action));
    return b;
  };
  add("Win level", kit::Tone::Green, [] { OnLevel([](Gamemanager& gm) { gm.Win(); }); });
  add("Previous level", kit::Tone::Blue,
      [] { OnLevel([](Gamemanager& gm) { if (gm.level > 0) gm.PreviousLevel(); }); });
  add("Next level", kit::Tone::Blue, [] { OnLevel([](Gamemanager& gm) { gm.LoadSpecificLevel(gm.level + 1); }); });
  add("Jump to 28", kit::Tone::Blue, [] { OnLevel([](Gamemanager& gm) { gm.JumpTo28(); }); });
  add("+500 coins", kit::Tone::Orange, [] {
    if (CoinManager* coins = CoinManager::Instance()) coins->EarnCoins();
  });
  dev->variantText = add("Variant", kit::Tone::Purple, [dev] { dev->CycleVariant(); }).label;
  dev->speedText = add("Speed", kit::Tone::Purple, [dev] { dev->CycleSpeed(); }).label;
  add("Close", kit::Tone::Red, [dev] { dev->Toggle(); });

  ui::Text& haptics = kit::Label(canvas.rectTransform(), "haptics: -", engine::FontFace::Body, 36);
  haptics.rectTransform().SetAnchor({0, 0});
  haptics.rectTransform().pivot = {0, 0};
  haptics.rectTransform().anchoredPosition = {24, 24};
  haptics.rectTransform().sizeDelta = {420, 300};
  haptics.raycastTarget = false;
  dev->hapticsText = &haptics;

  ui::Text& draws = kit::Label(canvas.rectTransform(), "draws -", engine::FontFace::Body, 36);
  draws.rectTransform().SetAnchor({1, 0});
  draws.rectTransform().pivot = {1, 0};
  draws.rectTransform().anchoredPosition = {-24, 24};
  draws.rectTransform().sizeDelta = {520, 120};
  draws.raycastTarget = false;
  dev->drawsText = &draws;

  panel.gameObject().SetActive(false);
  haptics.gameObject().SetActive(false);
  draws.gameObject().SetActive(false);
  return *dev;
}
