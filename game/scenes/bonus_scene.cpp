/*
 * Puts together the bonus level: camera and backdrop, the HUD with its playing and victory
 * windows, the confetti and the manager that gets them. The nail looks are read first, so a
 * failure can switch scenes before any object is made. The helpers return what later steps need:
 * the camera carries the confetti and the MatchWidth, and the HUD hands back the victory window.
 * Both windows are built inactive; the WindowManager gets the playing one as its start screen, and
 * the BonusLevelManager gets the victory one.
 */
#include "game/scenes/bonus_scene.h"

#include <stdexcept>

#include "engine/core/camera.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/tween_animation.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/bonus/bonus_level_manager.h"
#include "game/flow/gamemanager.h"
#include "game/seam/scene_names.h"
#include "game/utilities/cover_camera_view.h"
#include "game/utilities/match_width.h"
#include "game/utilities/scene_loader.h"
#include "meta/coins/coin_views.h"
#include "minigames/painting/nail_level_builder.h"
#include "ui/framework/window_manager.h"
#include "ui/kit/kit.h"
#include "ui/screens/victory_bonus_screen.h"

namespace ui = engine::ui;

namespace {

// Without installed art the camera shows its plain background colour and no backdrop object is
// made.
engine::GameObject* MakeCamera() {
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color::Hex(0xffe6f4);
  cam->AddComponent<MatchWidth>()->sceneWidth = MatchWidth::kLaidOutWidth;
  if (art::Installed()) {
    // A child of the camera, so it moves along with it and its position is relative to the camera.
    engine::GameObject* bg = engine::GameObject::Create("Background", &cam->transform());
    bg->transform().SetLocalPosition({0, 0, 60});
    // One size for both the sprite and CoverCameraView, so the two agree on how large the backdrop
    // is.
    constexpr glm::vec2 kSize{13.5f, 24.f};
    auto* sprite = bg->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = art::Sprites().World("art/painting/nails/background_salon.svg", kSize);
    sprite->sortingOrder = -1000;
    bg->AddComponent<CoverCameraView>()->artSize = kSize;
  }
  return cam;
}

// Returns an object even without art, just with no bursts under it, so the manager's Confetti is
// set either way.
engine::GameObject* MakeConfetti(engine::GameObject& camera) {
  engine::GameObject* confetti = engine::GameObject::Create("Confetti", &camera.transform());
  if (!art::Installed()) return confetti;
  std::vector<engine::SpritePtr> pieces;
  // One sprite per confetti colour. All three palette slots get the same colour, so each piece is
  // a single flat tint.
  for (const engine::Color& c : engine::ConfettiPalette())
    pieces.push_back(art::Sprites().World("art/ui/confetti_piece.svg", {0.24f, 0.36f}, engine::Palette::Set(c, c, c)));
  for (float x : {-4.5f, 4.5f}) {
    engine::GameObject* burst = engine::GameObject::Create("Burst", &confetti->transform());
    burst->transform().SetLocalPosition({x, 9, 5});
    auto* system = burst->AddComponent<engine::ParticleSystem>();
    engine::ConfigureConfetti(*system, pieces);
    // The bursts must wait to be started; otherwise they would go off as the scene opens instead
    // of at the win.
    system->playOnAwake = false;
  }
  return confetti;
}

// Builds a window of type W filling its parent. W must be a component with a canvasGroup field.
// The element is switched off before the component is added, so the window is put together while
// hidden and has to be activated to be seen.
template <typename W>
W& MakeWindow(ui::RectTransform& parent, const char* name) {
  ui::RectTransform& rect = ui::CreateElement(name, parent);
  rect.Stretch(0, 0, 0, 0);
  rect.gameObject().SetActive(false);
  W* window = rect.gameObject().AddComponent<W>();
  window->canvasGroup = rect.gameObject().AddComponent<ui::CanvasGroup>();
  return *window;
}

// Anchor and pivot are the same point, so the position is the gap between matching corners. Anchor
// {1, 1} with {-36, -40} puts the top right corner 36 units left of and 40 below the parent's.
void Place(ui::RectTransform& rect, glm::vec2 anchor, glm::vec2 position) {
  rect.SetAnchor(anchor);
  rect.pivot = anchor;
  rect.anchoredPosition = position;
}

// While the nails are painted: the header only.
UiWindow& BuildPlaying(ui::RectTransform& safe) {
  UiWindow& screen = MakeWindow<UiWindow>(safe, "BonusScreen");
  ui::RectTransform& root = screen.gameObject().RequireComponent<ui::RectTransform>();
  ui::Text& plate = kit::LevelPlate(root, "BONUS LEVEL");
  // LevelPlate returns the text, so the plate itself is reached as the text's parent. Another
  // layer put between the two would make this move the wrong element.
  Place(plate.transform().parent()->gameObject().RequireComponent<ui::RectTransform>(), {0.5f, 1}, {-70, -44});
  return screen;
}

// The hand's resting place and the start of its bob are both {170, 170}, so it does not jump when
// the tween begins. Change the two together. The bob goes 24 units down and left, towards the
// corner where the meta button stands.
engine::GameObject* MetaHand(ui::RectTransform& parent) {
  ui::Image& hand = kit::Image(parent, "hand_pointer.svg", {200, 200});
  Place(hand.gameObject().RequireComponent<ui::RectTransform>(), {0, 0}, {170, 170});
  auto& bob = *hand.gameObject().AddComponent<ui::TweenAnimation>();
  bob.kind = ui::TweenAnimation::Kind::AnchorPos;
  bob.from = {170, 170, 0};
  bob.to = {146, 146, 0};
  bob.duration = 0.5f;
  bob.ease = engine::Ease::InOutSine;
  // A few nudges each time it shows, then it rests beside the button: an
  // endless bob would keep a still screen drawing all the time.
  bob.loops = 8;
  // Yoyo turns the movement round on each pass; keep the loop count even so that the hand ends at
  // `from`, its resting place.
  bob.loopType = engine::LoopType::Yoyo;
  bob.playOnEnable = true;
  // The hand must not catch presses, or it would block whatever part of the button it overlaps.
  hand.raycastTarget = false;
  return &hand.gameObject();
}

// Builds the win panel and stores the parts the screen works with in its fields: the pop-in
// tweens, title, coin, amount, meta button and hand. A part replaced here must be stored again, or
// the screen keeps pointing at the old one.
VictoryBonusScreen& BuildVictory(ui::RectTransform& safe) {
  VictoryBonusScreen& screen = MakeWindow<VictoryBonusScreen>(safe, "VictoryBonusScreen");
  ui::RectTransform& root = screen.gameObject().RequireComponent<ui::RectTransform>();
  VictoryBonusScreen* self = &screen;
  kit::Dim(root);
  ui::RectTransform& panel = kit::Panel(root, {900, 1000});
  panel.anchoredPosition = {0, 40};
  screen.tweens.push_back(&kit::PopIn(panel));
  kit::Ribbon(panel, "Gorgeous!", kit::Tone::Purple);

  ui::Text& title = kit::TitleText(panel, "BONUS LEVEL", 64);
  title.gameObject().RequireComponent<ui::RectTransform>().anchoredPosition = {0, 330};
  screen.levelTitleText = &title;
  ui::Image& star = kit::Image(panel, "star.svg", {260, 260});
  star.gameObject().RequireComponent<ui::RectTransform>().anchoredPosition = {0, 110};
  screen.tweens.push_back(&kit::PopIn(star.gameObject().RequireComponent<ui::RectTransform>(), 0.4f, 0.15f));

  ui::RectTransform& reward = kit::Element(panel, "Reward", {360, 110});
  reward.anchoredPosition = {0, -110};
  ui::Image& coin = kit::CoinIcon(reward, 96);
  coin.gameObject().RequireComponent<ui::RectTransform>().anchoredPosition = {-100, 0};
  screen.coinWidget = &coin.gameObject();
  // The amount is fixed text at this point; the screen gets the label through coinText.
  ui::Text& amount = kit::Label(reward, "+500", engine::FontFace::Numbers, 84, kit::Colors(kit::Tone::Gold).main);
  amount.gameObject().RequireComponent<ui::RectTransform>().anchoredPosition = {60, 0};
  screen.coinText = &amount;

  kit::KitButton next = kit::PillButton(panel, "Continue", kit::Tone::Green, {520, 160});
  next.button->gameObject().SetName("ContinueButton");
  next.rect->anchoredPosition = {0, -300};
  // The lambda keeps a plain pointer to the screen. The button is built inside that screen's own
  // element, so the two belong to the same part of the scene.
  next.button->onClick.Add([self] { self->CompleteLevel(); });

  // Placed on the root and not on the panel, so it keeps to the bottom left corner and takes no
  // part in the panel's pop-in.
  kit::KitButton meta = kit::RoundButton(root, "icon_island.svg", kit::Tone::Green);
  meta.button->gameObject().SetName("VictoryMetaButton");
  Place(*meta.rect, {0, 0}, {40, 60});
  kit::FootLabel(meta, "Build");
  // The loader is on the button's own object, so the pointer the click handler keeps refers to a
  // neighbour of the button.
  auto* loader = meta.button->gameObject().AddComponent<ButtonLoadScene>();
  meta.button->onClick.Add([loader] { loader->LoadMetaCore(); });
  screen.MetaButton = &meta.button->gameObject();
  screen.HandTutoMeta = MetaHand(root);
  // Read while the scene is being built, so Gamemanager::LastLevel must already be set by then.
  screen.lastGameplayLevel = Gamemanager::LastLevel;
  return screen;
}

// Returns the victory window because the manager needs it; the playing window is reached through
// the WindowManager.
VictoryBonusScreen& BuildHud() {
  ui::Canvas& canvas = ui::CreateCanvas(engine::World::Current(), "HUD", 10);
  ui::RectTransform& safe = ui::CreateElement("SafeArea", canvas.rectTransform());
  safe.gameObject().AddComponent<ui::SafeArea>();
  auto* windows = canvas.gameObject().AddComponent<WindowManager>();
  // MakeWindow leaves both windows inactive, so the manager has to be told which one to open with.
  windows->startScreen = &BuildPlaying(safe);
  VictoryBonusScreen& victory = BuildVictory(safe);
  // The counter belongs to the safe area and to neither window, so hiding a window does not hide
  // it. It comes before the fly-in, which needs its icon.
  coins::CoinCounter counter = coins::CreateCoinCounter(safe);
  Place(*counter.rect, {1, 1}, {-36, -40});
  coins::CreateCoinFlyIn(canvas, *counter.icon);
  return victory;
}

}  // namespace

// Needs a current World, which the HUD is created in and which loads the other scene if reading
// fails.
void BuildBonusScene() {
  BonusLevelData data;
  try {
    // Without installed art nothing is read and the list stays empty, which is not treated as an
    // error.
    if (art::Installed()) data.NailDatas = ReadNailDatas(art::ContentDir() / "bonus/nail_datas.json");
  } catch (const std::exception& error) {
    // A broken look file or drawing: back to the level the player came from, with nothing lost.
    engine::Log::Errorf("Bonus level: {}", error.what());
    engine::World::Current().LoadScene(Scenes::kParents);
    return;
  }
  // Covers both missing art and a file with no entries: one default look goes in, so the manager
  // gets at least one.
  if (data.NailDatas.empty()) data.NailDatas.push_back({});
  data.BonusLevel1 = nails::NailGameTemplate();

  engine::GameObject* camera = MakeCamera();
  VictoryBonusScreen& victory = BuildHud();
  engine::GameObject* holder = engine::GameObject::Create("BonusLevelManager");
  // The fields are filled after the component is added, so the manager cannot count on them at the
  // moment it is attached.
  auto* manager = holder->AddComponent<BonusLevelManager>();
  manager->matchWidth = camera->GetComponent<MatchWidth>();
  manager->Confetti = MakeConfetti(*camera);
  // `data` is moved from here, so anything else that needs the looks must read them before this
  // line.
  manager->bonusLevelData = std::move(data);
  manager->victoryWindow = &victory;
}
