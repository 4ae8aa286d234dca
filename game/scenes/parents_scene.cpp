/*
 * Builds the gameplay scene in code: a camera that also carries the level flow controller, an
 * empty parent for the levels, and a HUD canvas with three windows and a coin counter. The
 * builders create objects, then pass pointers or handles to the Gamemanager and the screens, which
 * reach their labels and buttons through them. Click handlers call the screen or a component on
 * the button. Order matters in BuildHud, where later children cover earlier ones, and in
 * BuildParentsScene, where the background, confetti and controller all hang on the camera.
 */
#include "game/scenes/parents_scene.h"

#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/flow/cam_movement.h"
#include "game/flow/gamemanager.h"
#include "game/flow/level_catalogue.h"
#include "game/utilities/cover_camera_view.h"
#include "game/utilities/main_camera_position_set.h"
#include "game/utilities/match_width.h"
#include "game/utilities/scene_loader.h"
#include "meta/coins/coin_views.h"
#include "ui/emoji/emoji_meter_view.h"
#include "ui/emoji/emoji_progression_widget.h"
#include "ui/framework/back_stack.h"
#include "ui/kit/kit.h"
#include "ui/popups/quit_popup.h"
#include "ui/popups/settings_manager.h"
#include "ui/screens/failed_screen.h"
#include "ui/screens/in_game_screen.h"
#include "ui/screens/victory_screen.h"

namespace ui = engine::ui;

namespace {

constexpr int kMarkers = kMaxSubLevels;

// ---- world ----------------------------------------------------------------

engine::GameObject* MakeCamera() {
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color::Hex(0xd3efff);
  cam->AddComponent<MatchWidth>()->sceneWidth = MatchWidth::kLaidOutWidth;
  cam->AddComponent<CamMovement>();
  cam->AddComponent<MainCameraPositionSet>();
  return cam;
}

void MakeBackground(engine::GameObject& camera) {
  // Without art the scene goes on without a picture, and the camera's background colour fills the
  // view.
  if (!art::Installed()) return;
  engine::GameObject* bg = engine::GameObject::Create("Background", &camera.transform());
  // The camera starts at z = -10, so a local depth of 60 puts the picture at world z = 50, well
  // behind anything at z = 0. As a child of the camera it moves along with it.
  bg->transform().SetLocalPosition({0, 0, 60});
  // Both the sprite and CoverCameraView take this size, and they must agree on it. The shape is
  // 9:16, since 13.5 / 24 = 0.5625.
  constexpr glm::vec2 kSize{13.5f, 24.f};
  auto* sprite = bg->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = art::Sprites().World("art/ui/background_game.svg", kSize);
  sprite->sortingOrder = -1000;
  bg->AddComponent<CoverCameraView>()->artSize = kSize;
}

// Hands back the parent object even when no art is installed, merely without bursts under it, so
// the caller can take its handle without a null check.
engine::GameObject* MakeConfetti(engine::GameObject& camera) {
  engine::GameObject* confetti = engine::GameObject::Create("Confetti", &camera.transform());
  if (!art::Installed()) return confetti;
  std::vector<engine::SpritePtr> pieces;
  for (const engine::Color& c : engine::ConfettiPalette()) {
    // The same colour fills all three palette arguments, so there is one tinted piece for each
    // colour of the confetti palette.
    pieces.push_back(art::Sprites().World("art/ui/confetti_piece.svg", {0.24f, 0.36f}, engine::Palette::Set(c, c, c)));
  }
  for (float x : {-4.5f, 4.5f}) {
    engine::GameObject* burst = engine::GameObject::Create("Burst", &confetti->transform());
    // One burst to each side, 4.5 out from the middle and 9 up. The local depth of 5 gives world z
    // = -10 + 5 = -5, between the camera and the z = 0 plane.
    burst->transform().SetLocalPosition({x, 9, 5});
    auto* system = burst->AddComponent<engine::ParticleSystem>();
    engine::ConfigureConfetti(*system, pieces);
    // Set after ConfigureConfetti so that this value is the one that stays: the bursts wait to be
    // played and do not go off as the scene opens.
    system->playOnAwake = false;
  }
  return confetti;
}

// ---- screens ----------------------------------------------------------------

template <typename W>
W& MakeWindow(ui::RectTransform& parent, const char* name) {
  ui::RectTransform& rect = ui::CreateElement(name, parent);
  rect.Stretch(0, 0, 0, 0);
  // Switched off before the window component goes on, so the component joins an inactive object
  // and the window stays hidden until something activates it.
  rect.gameObject().SetActive(false);
  W* window = rect.gameObject().AddComponent<W>();
  window->canvasGroup = rect.gameObject().AddComponent<ui::CanvasGroup>();
  return *window;
}

// Uses one point as both anchor and pivot, so an element's corner is measured from the same corner
// of its parent. With anchor {0, 1} and position {32, -32}, the top left corner lands 32 right of
// and 32 below the parent's top left. Offsets inward from the right or top edge are therefore
// negative.
void Place(ui::RectTransform& rect, glm::vec2 anchor, glm::vec2 position) {
  rect.SetAnchor(anchor);
  rect.pivot = anchor;
  rect.anchoredPosition = position;
}

// The island hint hand stands beside its button rather than above it: above,
// it lands on a level's lowest cards (and reads as a hint for the puzzle) or
// on the victory panel's corner.
constexpr glm::vec2 kMetaHandPosition{205, 20};

// Makes the pointing hand and its bob. The tween drives the anchored position itself, so its start
// must equal the position given to Place, or the hand would jump when it begins. For {205, 20} the
// far end is {181, -4}. Eight legs of half a second take 4 seconds, and as the count is even the
// last one ends back at the start.
engine::GameObject* TutorialHand(ui::RectTransform& parent, glm::vec2 anchor, glm::vec2 position) {
  ui::Image& hand = kit::Image(parent, "hand_pointer.svg", {200, 200});
  ui::RectTransform& rect = hand.gameObject().RequireComponent<ui::RectTransform>();
  Place(rect, anchor, position);
  auto& bob = *hand.gameObject().AddComponent<ui::TweenAnimation>();
  bob.kind = ui::TweenAnimation::Kind::AnchorPos;
  bob.from = glm::vec3(position, 0);
  bob.to = glm::vec3(position + glm::vec2(-24, -24), 0);
  bob.duration = 0.5f;
  bob.ease = engine::Ease::InOutSine;
  // A few nudges each time it shows, then it rests beside the button: an
  // endless bob would keep a still screen drawing all the time.
  bob.loops = 8;
  bob.loopType = engine::LoopType::Yoyo;
  bob.playOnEnable = true;
  // The hand is only a picture, so presses pass through it to whatever lies below.
  hand.raycastTarget = false;
  return &hand.gameObject();
}

// Builds the in-game window and wires it to two owners: the level label goes to the Gamemanager,
// while the markers, island button, hand and skip button go to the screen. The window comes back
// inactive, as MakeWindow leaves it.
InGameScreen& BuildInGame(ui::RectTransform& safe, Gamemanager& gm) {
  InGameScreen& screen = MakeWindow<InGameScreen>(safe, "InGameScreen");
  ui::RectTransform& root = screen.gameObject().RequireComponent<ui::RectTransform>();

  kit::KitButton settings = kit::RoundButton(root, "icon_settings.svg", kit::Tone::Blue);
  settings.button->gameObject().SetName("SettingsButton");
  Place(*settings.rect, {0, 1}, {32, -32});
  auto* settingsManager = settings.button->gameObject().AddComponent<SettingsManager>();
  settings.button->onClick.Add([settingsManager] { settingsManager->OpenSettingsPopup(); });

  ui::Text& plate = kit::LevelPlate(root, "LEVEL 1");
  // The label is a child of the plate, so it is the parent that has to be placed; moving the text
  // alone would shift it off its plate.
  Place(plate.transform().parent()->gameObject().RequireComponent<ui::RectTransform>(), {0.5f, 1}, {-70, -44});
  gm.LevelText = plate.handle<engine::ui::Text>();

  // A marker is 64 wide and the spacing is 20, so 84 per marker is enough: three markers would
  // take 3 * 64 + 2 * 20 = 232 of 252. Change the marker size, the spacing and this width
  // together.
  ui::RectTransform& row = kit::Element(root, "SubLevels", {kMarkers * 84.f, 84});
  Place(row, {0.5f, 1}, {0, -190});
  auto* layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout->spacing = 20;
  layout->childAlignment = ui::TextAnchor::MiddleCenter;
  for (int i = 0; i < kMarkers; ++i) {
    ui::Image& dot = kit::Image(row, "sublevel_marker_todo.svg", {64, 64});
    dot.gameObject().SetName("Marker" + std::to_string(i + 1));
    auto* widget = dot.gameObject().AddComponent<SubLevelWidget>();
    widget->sprite = &dot;
    ui::Image& stamp = kit::Image(dot.gameObject().RequireComponent<ui::RectTransform>(), "icon_check.svg", {44, 44});
    widget->completeStamp = &stamp.gameObject();
    // Markers are added in the order they are made, so the list follows the row and its first new
    // entry is Marker1.
    screen.widgets.push_back(widget);
  }

  kit::KitButton meta = kit::RoundButton(root, "icon_island.svg", kit::Tone::Green);
  meta.button->gameObject().SetName("MetaButton");
  Place(*meta.rect, {0, 0}, {40, 60});
  kit::FootLabel(meta, "Build");
  // The loader sits on the button's own object, so the plain pointer kept by the click handler
  // lasts as long as the button does.
  auto* loader = meta.button->gameObject().AddComponent<ButtonLoadScene>();
  meta.button->onClick.Add([loader] { loader->LoadMetaCore(); });
  screen.MetaButton = &meta.button->gameObject();
  screen.HandTutoMeta = TutorialHand(root, {0, 0}, kMetaHandPosition);

  kit::KitButton skip = kit::RewardedButton(root, "Skip", {360, 150});
  skip.button->gameObject().SetName("SkipLevelButton");
  Place(*skip.rect, {1, 0}, {-40, 60});
  InGameScreen* self = &screen;
  skip.button->onClick.Add([self] { self->SkipLevel(); });
  screen.SkipLevelButton = &skip.button->gameObject();
  return screen;
}

// Builds the win window. The labels, buttons and meter that the screen works with are handed over
// as pointers, so a part added here stays unknown to it until it is stored in a field too.
VictoryScreen& BuildVictory(ui::RectTransform& safe) {
  VictoryScreen& screen = MakeWindow<VictoryScreen>(safe, "VictoryScreen");
  ui::RectTransform& root = screen.gameObject().RequireComponent<ui::RectTransform>();
  VictoryScreen* self = &screen;
  kit::Dim(root);
  ui::RectTransform& panel = kit::Panel(root, {900, 1220});
  panel.anchoredPosition = {0, 40};
  screen.tweens.push_back(&kit::PopIn(panel));
  kit::Ribbon(panel, "Awesome!", kit::Tone::Green);

  ui::Text& title = kit::TitleText(panel, "LEVEL 1", 64);
  title.gameObject().RequireComponent<ui::RectTransform>().anchoredPosition = {0, 430};
  screen.levelTitleText = &title;

  emoji::EmojiMeter meter = emoji::CreateEmojiMeter(panel);
  meter.rect->anchoredPosition = {0, 120};
  screen.emojiProgressionWidget = meter.widget;
  // Copied from the meter's widget, so CreateEmojiMeter must have set it by now; a later change in
  // the widget would not reach the screen.
  screen.shineRotator = meter.widget->shineRotator;

  ui::RectTransform& reward = kit::Element(panel, "Reward", {360, 110});
  reward.anchoredPosition = {0, -190};
  ui::Image& coin = kit::CoinIcon(reward, 96);
  coin.gameObject().RequireComponent<ui::RectTransform>().anchoredPosition = {-100, 0};
  screen.coinWidget = &coin.gameObject();
  ui::Text& amount = kit::Label(reward, "+200", engine::FontFace::Numbers, 84, kit::Colors(kit::Tone::Gold).main);
  amount.gameObject().RequireComponent<ui::RectTransform>().anchoredPosition = {60, 0};
  screen.coinText = &amount;

  kit::KitButton more = kit::RewardedButton(panel, "+25% Boost", {520, 160});
  more.button->gameObject().SetName("MoreIQButton");
  more.rect->anchoredPosition = {0, -330};
  more.button->onClick.Add([self] { self->CompleteAndGetExperienceRV(); });
  screen.MoreIQButton = &more.button->gameObject();

  kit::KitButton next = kit::PillButton(panel, "Next", kit::Tone::Green, {520, 160});
  // Next has the same size and position as the boost button, so showing both at once would stack
  // them.
  next.button->gameObject().SetName("NextButton");
  next.rect->anchoredPosition = {0, -330};
  next.button->onClick.Add([self] { self->CompleteLevel(); });
  screen.NextButton = &next.button->gameObject();

  // Under the offer, inside the panel: the two answers to it sit together.
  kit::KitButton noThanks = kit::PillButton(panel, "No, thanks", kit::Tone::Grey, {360, 110});
  noThanks.button->gameObject().SetName("NoThanksButton");
  noThanks.rect->anchoredPosition = {0, -490};
  noThanks.button->onClick.Add([self] { self->NoThanks(); });
  screen.NoThanksButton = &noThanks.button->gameObject();

  // This button hangs on the root and not on the panel, so it keeps to the screen corner and the
  // panel's pop-in leaves it alone.
  kit::KitButton meta = kit::RoundButton(root, "icon_island.svg", kit::Tone::Green);
  meta.button->gameObject().SetName("VictoryMetaButton");
  Place(*meta.rect, {0, 0}, {40, 60});
  kit::FootLabel(meta, "Build");
  auto* loader = meta.button->gameObject().AddComponent<ButtonLoadScene>();
  meta.button->onClick.Add([loader] { loader->LoadMetaCore(); });
  screen.MetaButton = &meta.button->gameObject();
  screen.HandTutoMeta = TutorialHand(root, {0, 0}, kMetaHandPosition);  // clear of the panel's corner
  return screen;
}

// Builds the lose window on the victory window's pattern. Its two buttons are not stored in the
// screen, so their click handlers are the only link this function makes between them.
FailedScreen& BuildFailed(ui::RectTransform& safe) {
  FailedScreen& screen = MakeWindow<FailedScreen>(safe, "FailedScreen");
  ui::RectTransform& root = screen.gameObject().RequireComponent<ui::RectTransform>();
  FailedScreen* self = &screen;
  kit::Dim(root);
  ui::RectTransform& panel = kit::Panel(root, {900, 1080});
  screen.tweens.push_back(&kit::PopIn(panel));
  kit::Ribbon(panel, "Oops!", kit::Tone::Red);
  ui::Text& line = kit::BodyText(panel, "So close! Try once more?", 52);
  line.gameObject().RequireComponent<ui::RectTransform>().anchoredPosition = {0, 360};

  emoji::EmojiMeter meter = emoji::CreateEmojiMeter(panel);
  meter.rect->anchoredPosition = {0, 60};
  screen.widget = meter.widget;

  kit::KitButton restart = kit::PillButton(panel, "Try again", kit::Tone::Green, {520, 160});
  restart.button->gameObject().SetName("RestartButton");
  restart.rect->anchoredPosition = {0, -255};
  restart.button->onClick.Add([self] { self->Restart(); });

  // Both buttons are 160 high and their positions are 175 apart, which leaves a gap of 15; a
  // taller button needs the other one moved.
  kit::KitButton skip = kit::RewardedButton(panel, "Skip level", {520, 160});
  skip.button->gameObject().SetName("SkipButton");
  skip.rect->anchoredPosition = {0, -430};
  skip.button->onClick.Add([self] { self->SkipLevel(); });
  return screen;
}

// Makes a full-size image that is invisible but still takes presses, so while it is active it
// keeps them from what lies under it.
engine::GameObject* MakeRayCatcher(ui::RectTransform& canvasRoot) {
  ui::RectTransform& rect = ui::CreateElement("RayCatcher", canvasRoot);
  rect.Stretch(0, 0, 0, 0);
  auto* image = rect.gameObject().AddComponent<ui::Image>();
  image->color = engine::Color::Clear();
  image->raycastTarget = true;
  return &rect.gameObject();
}

// Makes the HUD canvas and fills its safe area. The children end up in the order in-game screen,
// ray catcher, victory, fail, coin counter, and that order is the stacking order, so moving a call
// here changes what covers what.
void BuildHud(Gamemanager& gm) {
  ui::Canvas& canvas = ui::CreateCanvas(engine::World::Current(), "HUD", 10);
  ui::RectTransform& safe = ui::CreateElement("SafeArea", canvas.rectTransform());
  safe.gameObject().AddComponent<ui::SafeArea>();
  auto* windows = canvas.gameObject().AddComponent<WindowManager>();
  // Back on the game's own screens asks before leaving the game.
  auto* back = canvas.gameObject().AddComponent<BackHandler>();
  back->onBack = [] {
    // True is returned even when there is no quit popup to ask, so the back key counts as handled
    // on these screens either way.
    if (QuitPopup::instance) QuitPopup::instance->Ask();
    return true;
  };

  InGameScreen& inGame = BuildInGame(safe, gm);
  // Over the level and the in-game screen while a win plays out; the result
  // screens open above it.
  gm.RayCatcher = MakeRayCatcher(canvas.rectTransform())->handle();
  // The catcher is made under the canvas and joins the safe area only here. Earlier than
  // BuildInGame it would lie under the in-game buttons, and after BuildVictory or BuildFailed it
  // would cover theirs.
  gm.RayCatcher->transform().SetParent(&safe.transform(), false);
  BuildVictory(safe);
  BuildFailed(safe);
  // MakeWindow leaves all three windows inactive; this names the one to begin with.
  windows->startScreen = &inGame;

  // One coin counter above every screen, so coins land on it from the victory panel too.
  coins::CoinCounter counter = coins::CreateCoinCounter(safe);
  Place(*counter.rect, {1, 1}, {-36, -40});
  // The fly-in is given the counter's icon, so the counter has to be made first.
  coins::CreateCoinFlyIn(canvas, *counter.icon);
}

void ConfigureFlow(Gamemanager& gm) {
  gm.WinTexts = {"Great job!", "Awesome!", "You got it!", "Brilliant!", "Perfect match!"};
  gm.LoseTexts = {"Not quite!", "Almost!", "Try again!"};
  // With no catalogue installed the controller keeps its own default for this field.
  if (const LevelCatalogue* catalogue = LevelCatalogue::Installed()) gm.MultiLevelsDatas = catalogue->variants;
}

}  // namespace

// Builds the scene from the camera outwards. The controller has to exist before ConfigureFlow and
// BuildHud, since both write into it, and its level parent and confetti are set here as well.
void BuildParentsScene() {
  engine::GameObject* camera = MakeCamera();
  MakeBackground(*camera);
  // Created without a parent, so the levels stay put in the world when the camera moves, unlike
  // the background and confetti.
  engine::GameObject* levels = engine::GameObject::Create("Levels");
  // The controller sits on the camera; it wakes after everything else of the
  // scene exists (the whole scene is one build).
  auto* gm = camera->AddComponent<Gamemanager>();
  gm->levelsParent = levels->handle();
  gm->confetti = MakeConfetti(*camera)->handle();
  ConfigureFlow(*gm);
  BuildHud(*gm);
}
