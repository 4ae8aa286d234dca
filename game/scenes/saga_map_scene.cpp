#include "game/scenes/saga_map_scene.h"

#include <string>

#include "engine/core/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/store/stored_value.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "engine/ui/tween_animation.h"
#include "engine/ui/ui_factory.h"
#include "game/art/game_art.h"
#include "game/map/drag_passes_to_map.h"
#include "game/map/level_button.h"
#include "game/map/level_button_animator.h"
#include "game/map/level_map.h"
#include "game/map/map_art.h"
#include "game/map/map_path.h"
#include "game/map/map_scenery.h"
#include "game/map/map_scroller.h"
#include "ui/framework/back_stack.h"
#include "ui/kit/kit.h"

namespace ui = engine::ui;

namespace {

constexpr int kHudSortOrder = 10;
// Room the interface takes over the map, so the current level is centred
// in the part the player can see: the cloud band under the plate at the top,
// PLAY at the bottom.
constexpr float kTopBarHeight = map_art::kTopBandCover;
constexpr float kBottomBarHeight = 400;
constexpr glm::vec2 kPlaySize{580, 196};
const engine::Color kGrass = engine::Color::Hex(0x8fd85a);
const engine::Color kLockedNumber = engine::Color::Hex(0xf4f2f8);

// The map is drawn for a 1080-wide canvas, so the canvas keeps that width on
// every screen and shows more or less of the map's height.
ui::Canvas& MapCanvas(std::string name, int sortOrder) {
  ui::Canvas& canvas = ui::CreateCanvas(engine::World::Current(), std::move(name), sortOrder);
  canvas.matchWidthOrHeight = 0;
  return canvas;
}

ui::RectTransform& MapElement(ui::RectTransform& parent, std::string name, glm::vec2 pivotAt, glm::vec2 size,
                              glm::vec2 pivot) {
  ui::RectTransform& rect = ui::CreateElement(std::move(name), parent);
  rect.SetAnchor({0, 0});
  rect.pivot = pivot;
  rect.anchoredPosition = pivotAt;
  rect.sizeDelta = size;
  return rect;
}

// takesDrags: the background takes the presses that scroll the map (they go
// up to the scroller); everything standing on it lets them through.
void AddPicture(ui::RectTransform& rect, engine::SpritePtr sprite, bool takesDrags = false) {
  auto* image = rect.gameObject().AddComponent<ui::Image>();
  image->sprite = std::move(sprite);
  image->raycastTarget = takesDrags;
}

// The page's tiles go on from the previous page's, so each page passes other
// scenery; where one set gives way to the next, a strip hides the seam.
void AddBackground(ui::RectTransform& content, float mapHeight, int page) {
  const map_scenery::Scenery& scenery = map_art::Scenery();
  const int tiles = map_path::TilesFor(mapHeight);
  const int first = map_art::FirstTileOfPage(page);
  for (int i = 0; i < tiles; ++i) {
    ui::RectTransform& tile =
        MapElement(content, "Tile " + std::to_string(i), {0, i * map_path::kTileSize.y}, map_path::kTileSize, {0, 0});
    AddPicture(tile, map_art::Background(scenery.TileAt(first + i).art), /*takesDrags=*/true);
  }
  for (int i = 1; i < tiles; ++i) {
    const map_scenery::Set& above = scenery.SetAt(first + i);
    if (above.name == scenery.SetAt(first + i - 1).name) continue;
    ui::RectTransform& edge = MapElement(content, "Edge " + std::to_string(i), {0, i * map_path::kTileSize.y},
                                         map_scenery::kEdgeSize, {0, 0.5f});
    AddPicture(edge, map_art::Edge(above.edge), /*takesDrags=*/true);
  }
  ui::RectTransform& clouds =
      MapElement(content, "Clouds", {0, mapHeight - map_path::kCloudsSize.y}, map_path::kCloudsSize, {0, 0});
  AddPicture(clouds, map_art::Clouds(), /*takesDrags=*/true);
}

// The two button pictures every button shares, fetched once.
struct ButtonLooks {
  engine::SpritePtr locked = map_art::LockedNode();
  engine::SpritePtr done = map_art::DoneNode();
};

LevelButton& AddLevelButton(ui::RectTransform& content, int index, glm::vec2 centre, const ButtonLooks& looks) {
  ui::RectTransform& rect =
      MapElement(content, "Level " + std::to_string(index + 1), centre, map_art::kLockedSize, {0.5f, 0.5f});
  auto* image = rect.gameObject().AddComponent<ui::Image>();
  image->sprite = looks.locked;
  image->preserveAspect = true;
  image->raycastTarget = false;

  ui::RectTransform& number = ui::CreateElement("Number", rect);
  number.Stretch(0, 16, 0, 0);  // on the face, above the lip
  auto* text = number.gameObject().AddComponent<ui::Text>();
  text->font = engine::FontFace::Numbers;
  text->fontSize = 56;
  text->color = kLockedNumber;
  text->outlineWidth = 7;
  text->outlineColor = kit::kInk;
  text->shadow = true;

  auto* animator = rect.gameObject().AddComponent<LevelButtonAnimator>();
  auto* button = rect.gameObject().AddComponent<LevelButton>();
  button->_completeSprite = looks.done;
  button->_image = image->handle<ui::Image>();
  button->_levelText = text->handle<ui::Text>();
  button->_animator = animator->handle<LevelButtonAnimator>();
  button->_rectTransform = rect.handle<ui::RectTransform>();
  button->_defaultSize = map_art::kDoneSize;
  return *button;
}

// The arrow over the current level: the object LevelMap places, and under it
// the picture that bobs up and down a few times, then rests where it points.
// The map's idle pulses all settle like this, so a map nobody touches stops
// drawing and spares the battery.
engine::GameObject& AddYouArrow(ui::RectTransform& content) {
  ui::RectTransform& root = MapElement(content, "YouArrow", {0, 0}, map_art::kArrowSize, {0.5f, 0.5f});
  ui::RectTransform& arrow = ui::CreateElement("Arrow", root);
  arrow.pivot = {0.5f, 0};
  arrow.sizeDelta = map_art::kArrowSize;
  AddPicture(arrow, map_art::Arrow());
  auto* bob = arrow.gameObject().AddComponent<ui::TweenAnimation>();
  bob->kind = ui::TweenAnimation::Kind::AnchorPos;
  bob->from = {0, 112, 0};
  bob->to = {0, 150, 0};
  bob->duration = 0.45f;
  bob->ease = engine::Ease::InOutSine;
  bob->loops = 8;  // even, so it ends down at rest
  bob->loopType = engine::LoopType::Yoyo;
  bob->playOnEnable = true;
  return root.gameObject();
}

// The light behind the current level, drawn under the buttons.
engine::GameObject& AddCurrentGlow(ui::RectTransform& content) {
  ui::RectTransform& glow = MapElement(content, "CurrentGlow", {0, 0}, map_art::kGlowSize, {0.5f, 0.5f});
  AddPicture(glow, map_art::Glow());
  auto* pulse = glow.gameObject().AddComponent<ui::TweenAnimation>();
  pulse->from = {0.9f, 0.9f, 1};
  pulse->to = {1.08f, 1.08f, 1};
  pulse->duration = 0.9f;
  pulse->ease = engine::Ease::InOutSine;
  pulse->loops = 4;
  pulse->loopType = engine::LoopType::Yoyo;
  pulse->playOnEnable = true;
  return glow.gameObject();
}

struct Hud {
  ui::Button* play = nullptr;
  ui::Text* levelLabel = nullptr;
};

Hud AddHud() {
  ui::Canvas& canvas = MapCanvas("MapHud", kHudSortOrder);
  ui::RectTransform& safe = ui::CreateElement("Safe", canvas.rectTransform());
  safe.gameObject().AddComponent<ui::SafeArea>();

  // The plate sits on a cloud band as wide as the screen: the map scrolls
  // under the band, so no button is ever half hidden beside the plate.
  ui::RectTransform& band = kit::Element(safe, "TopBand", map_art::kTopBandSize);
  band.SetAnchor({0.5f, 1});
  band.pivot = {0.5f, 1};
  band.anchoredPosition = {0, map_art::kTopBandBleed};
  AddPicture(band, map_art::TopBand());

  Hud hud;
  hud.levelLabel = &kit::LevelPlate(safe, "Level 1");
  ui::RectTransform& plate = *hud.levelLabel->rectTransform().parentRect();
  plate.SetAnchor({0.5f, 1});
  plate.anchoredPosition = {0, -110};
  kit::PopIn(plate).playOnEnable = true;

  // The button breathes on a holder, so its own pressed look keeps its scale.
  ui::RectTransform& holder = kit::Element(safe, "PlayHolder", kPlaySize);
  holder.SetAnchor({0.5f, 0});
  holder.anchoredPosition = {0, 200};
  auto* breathe = holder.gameObject().AddComponent<ui::TweenAnimation>();
  breathe->from = {1, 1, 1};
  breathe->to = {1.05f, 1.05f, 1};
  breathe->duration = 0.7f;
  breathe->ease = engine::Ease::InOutSine;
  breathe->loops = 6;
  breathe->loopType = engine::LoopType::Yoyo;
  breathe->playOnEnable = true;
  kit::KitButton play = kit::PillButton(holder, "Play", kit::Tone::Green, kPlaySize);
  play.button->gameObject().SetName("ContinueButton");  // the autoplay bot looks for it
  play.label->fontSize = 76;
  hud.play = play.button;
  return hud;
}

void AddCamera() {
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -10});
  auto* lens = camera->AddComponent<engine::Camera>();
  lens->orthographicSize = 10;
  lens->backgroundColor = kGrass;
}

}  // namespace

void BuildSagaMapScene() {
  const int page = engine::stored::Counter(LevelMap::kLevelKey) / kMapLevelCount;
  map_art::ForgetOtherPages(page);
  art::Sprites().Preload(map_art::PageRequests(page));
  AddCamera();

  const std::vector<glm::vec2> centres = map_path::ButtonCentres(kMapLevelCount);
  const float mapHeight = map_path::MapHeight(centres);

  ui::Canvas& canvas = MapCanvas("Map", 0);
  ui::RectTransform& viewport = ui::CreateElement("Viewport", canvas.rectTransform());
  viewport.Stretch();

  ui::RectTransform& content = ui::CreateElement("Content", viewport);
  content.SetAnchors({0, 0}, {1, 0});
  content.pivot = {0.5f, 0};
  content.sizeDelta = {0, mapHeight};
  AddBackground(content, mapHeight, page);

  auto* map = canvas.gameObject().AddComponent<LevelMap>();
  map->_currentGlow = AddCurrentGlow(content).handle();
  const ButtonLooks looks;
  for (int i = 0; i < kMapLevelCount; ++i) {
    LevelButton& button = AddLevelButton(content, i, centres[static_cast<std::size_t>(i)], looks);
    map->_buttons.push_back(button.handle<LevelButton>());
  }
  map->_youArrow = AddYouArrow(content).handle();

  auto* scroller = viewport.gameObject().AddComponent<MapScroller>();
  scroller->content = content.handle<ui::RectTransform>();
  scroller->coveredTop = kTopBarHeight;
  scroller->coveredBottom = kBottomBarHeight;

  const Hud hud = AddHud();
  map->_head = map_art::Head();
  map->_headSize = map_art::kHeadSize;
  map->_continue = hud.play->handle<ui::Button>();
  map->_scroller = scroller->handle<MapScroller>();
  auto* pass = hud.play->gameObject().AddComponent<DragPassesToMap>();
  pass->scroller = scroller->handle<MapScroller>();
  pass->button = hud.play->handle<ui::Button>();
  map->_levelLabel = hud.levelLabel->handle<ui::Text>();
  // Back from the map goes on to the level, as PLAY does.
  auto* back = canvas.gameObject().AddComponent<BackHandler>();
  back->onBack = [map] {
    map->NextLevel();
    return true;
  };
}
