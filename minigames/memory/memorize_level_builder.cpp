/*
 * Turns a JSON level record into a playable object tree. ReadMemorizeLevels reads and checks all
 * the levels first, so a bad record throws before BuildMemorizeLevel has created an object. The
 * build then adds the prompt, the timer and the MemorizeIt component, and hands that component its
 * callbacks: Layout for anchors and slots, MakeFace for each face, ShowVerdict for the end. These
 * run later, once the game has chosen its level, because spacing and face count can differ between
 * levels. Positions along the row come from XOf, so start anchors, end anchors and slots line up.
 */
#include "minigames/memory/memorize_level_builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "faces/holders/faces_trigger_detections.h"
#include "game/seam/start_minigame_event.h"
#include "minigames/common/face_figure.h"
#include "minigames/memory/memory_art.h"
#include "minigames/memory/memory_faces.h"
#include "minigames/memory/memory_look.h"
#include "minigames/memory/position_tween.h"

namespace minigames {
namespace {

namespace look = memory_look;

const std::filesystem::path kWhere = "memorize_it level record";
constexpr float kWidestRow = 10.8f;  // the row's outer edges, on a screen 11.25 across
constexpr float kFaceDepth = -0.5f;  // in front of the slots, so a press finds the face
constexpr float kSenseSize = 0.6f;   // the trigger at a face's centre that finds the slot under it
constexpr float kSlideSeconds = 0.7f;
constexpr int kFirstShownOrder = 10;  // above the slots while the row is shown

// Width given to one face and its slot: the spacing, but no more than 2.9. A spacing of 2.6 gives
// 2.6, while three faces 3.5 apart get 2.9 and leave gaps between them.
float CellOf(const MemorizeItData& data) { return std::min(data.DistanceBetweenFaces, 2.9f); }

// Centres the row on x = 0. Four faces 2.6 apart stand at -3.9, -1.3, 1.3 and 3.9; with an odd
// count the middle one stands at 0.
float XOf(const MemorizeItData& data, int k) {
  const float n = static_cast<float>(data.Faces.size());
  return (static_cast<float>(k) - (n - 1) / 2) * data.DistanceBetweenFaces;
}

MemorizeItData ReadLevel(const nlohmann::json& level, const std::string& where) {
  MemorizeItData data;
  data.TimeWaiting = engine::RequireInt(level, "TimeWaiting", kWhere, where);
  const int faces = engine::RequireInt(level, "Faces", kWhere, where);
  data.DistanceBetweenFaces = engine::RequireFloat(level, "DistanceBetweenFaces", kWhere, where);
  if (data.TimeWaiting < 1 || data.TimeWaiting > 9)
    throw engine::ContentError(kWhere, where + ".TimeWaiting", "must be 1 to 9 seconds");
  // This must come before taken is sized below, since a negative count cast to size_t would ask
  // for a huge list.
  if (faces < kMemorizeFewestFaces || faces > kMemorizeMostFaces)
    throw engine::ContentError(kWhere, where + ".Faces",
                               fmt::format("must be {} to {}", kMemorizeFewestFaces, kMemorizeMostFaces));
  // Half a spacing is counted beyond each end face, so the width equals faces times spacing: 4 at
  // 2.6 is 10.4 and fits, 5 at 2.6 is 13 and is refused.
  const float rowWidth = static_cast<float>(faces - 1) * data.DistanceBetweenFaces + data.DistanceBetweenFaces;
  if (data.DistanceBetweenFaces < 1.5f || rowWidth > kWidestRow)
    throw engine::ContentError(kWhere, where + ".DistanceBetweenFaces",
                               fmt::format("must be at least 1.5 and keep the row within {} units", kWidestRow));
  const nlohmann::json& order = engine::RequireField(level, "RandomPositions", kWhere, where);
  std::vector<bool> taken(static_cast<std::size_t>(faces), false);
  if (!order.is_array() || order.size() != static_cast<std::size_t>(faces))
    throw engine::ContentError(kWhere, where + ".RandomPositions", "must list one place per face");
  for (const nlohmann::json& place : order) {
    // Anything but an integer becomes -1 and fails the range test, which also runs before taken is
    // indexed. As the list has one entry per face and none may repeat, what passes is a full
    // permutation: [2, 0, 3, 1] is accepted, [2, 0, 2, 1] stops at its third entry.
    const int p = place.is_number_integer() ? place.get<int>() : -1;
    // Two faces sent to one place would stack, and one slot could not be told.
    if (p < 0 || p >= faces || taken[static_cast<std::size_t>(p)])
      throw engine::ContentError(kWhere, where + ".RandomPositions",
                                 fmt::format("must name each place 0 to {} once", faces - 1));
    taken[static_cast<std::size_t>(p)] = true;
    data.RandomPositions.push_back(p);
  }
  // Persons are drawn for this level even if another one ends up being played.
  data.Faces = DrawDistinctPersons(faces);
  return data;
}

engine::Transform* AddAnchor(engine::Transform& parent, const std::string& name, glm::vec3 at) {
  engine::GameObject* anchor = engine::GameObject::Create(name, &parent);
  anchor->transform().SetLocalPosition(at);
  return &anchor->transform();
}

MemoSolution* AddSlot(engine::Transform& parent, int k, glm::vec3 at, float cell) {
  engine::GameObject* slot = engine::GameObject::Create(fmt::format("Slot {}", k), &parent);
  slot->SetTag("RESULT");
  // Slots never take the pointer: a press goes to the face lying on one.
  slot->SetLayer(engine::kIgnoreRaycastLayer);
  slot->transform().SetLocalPosition(at);
  auto* picture = slot->AddComponent<engine::SpriteRenderer>();
  picture->sprite = memory_art::Slot(cell * look::kFaceCardShare);
  picture->sortingOrder = look::kSlotOrder;
  auto* trigger = slot->AddComponent<engine::BoxCollider2D>();
  trigger->isTrigger = true;
  trigger->size = {cell * 0.8f, cell * 0.8f};
  auto* solution = slot->AddComponent<MemoSolution>();
  // Slot k stands where face k starts, so k is also the number of the face that belongs here, the
  // same number DragFace::Init receives.
  solution->Solution = k;
  return solution;
}

// Called from MemorizeIt::Awake, before Start needs the anchors. It appends to the game's lists,
// so it must run once per game: a second call would double the anchors and slots.
void Layout(MemorizeIt& game, const MemorizeItData& data) {
  engine::Transform& faces = *game.FacesParent;
  const float cell = CellOf(data);
  for (int k = 0; k < static_cast<int>(data.Faces.size()); ++k) {
    const float x = XOf(data, k);
    game.InitialPositions.push_back(AddAnchor(faces, fmt::format("Start {}", k), {x, look::kShownRowY, kFaceDepth}));
    game.FinalPositionsPositions.push_back(
        AddAnchor(faces, fmt::format("End {}", k), {x, look::kShuffledRowY, kFaceDepth}));
    game.Solutions.push_back(AddSlot(faces, k, {x, look::kShownRowY, 0}, cell));
  }
}

engine::GameObject* MakeFace(engine::Transform* parent, const faces::Person& person, int k, float cell) {
  engine::GameObject* object = engine::GameObject::Create(fmt::format("Face {}", k), parent);
  object->SetTag("MEMO_FACE");
  // Face k starts at 10 + k and gets 30 + k when MoveToRandomPositions sends it off, so the faces
  // keep their order among themselves.
  object->AddComponent<engine::SortingGroup>()->sortingOrder = kFirstShownOrder + k;
  // This 3D box takes the press; the 2D trigger on the sense child below only looks for slots.
  object->AddComponent<engine::BoxCollider>()->size = {cell * 0.85f, cell * 0.85f, 1};
  engine::GameObject* card = engine::GameObject::Create("Card", &object->transform());
  auto* picture = card->AddComponent<engine::SpriteRenderer>();
  const unsigned colour = look::kFaceCardColours[static_cast<std::size_t>(k) % look::kFaceCardColours.size()];
  picture->sprite = memory_art::FaceCard(cell * look::kFaceCardShare, engine::Color::Hex(colour));
  picture->sortingOrder = look::kCardOrder;
  BuildFaceFigure(object->transform(), cell * look::kFaceShare, look::kPartsOrder, person);

  // The slot under the face is found by a small trigger at its centre; a
  // trigger needs a moving body to meet the slots' fixed ones.
  engine::GameObject* sense = engine::GameObject::Create("Sense", &object->transform());
  sense->SetLayer(engine::kIgnoreRaycastLayer);
  auto* body = sense->AddComponent<engine::Rigidbody2D>();
  // With gravity on, the body would drop away from the face it belongs to.
  body->SetGravityScale(0);
  auto* trigger = sense->AddComponent<engine::BoxCollider2D>();
  trigger->isTrigger = true;
  trigger->size = {kSenseSize, kSenseSize};
  auto* detections = sense->AddComponent<FacesTriggerDetections>();

  auto* slide = object->AddComponent<PositionTween>();
  // The x values are placeholders: MoveToRandomPositions fills them in for each face, while rows,
  // depth, duration and ease stay as set here.
  slide->from = {0, look::kShownRowY, kFaceDepth};
  slide->to = {0, look::kShuffledRowY, kFaceDepth};
  slide->duration = kSlideSeconds;
  slide->ease = engine::Ease::InOutQuad;
  auto* drag = object->AddComponent<DragFace>();
  drag->TriggerDetections = detections;
  return object;
}

void AddPrompt(engine::Transform& root, engine::TextLabel*& label) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, look::kPromptY, 0});
  label = title->AddComponent<engine::TextLabel>();
  label->text = kMemorizeShowText;
  look::StylePrompt(*label);
}

// The countdown's label is the timer itself: hiding it when the row goes
// takes the stopwatch away too.
engine::TextLabel* AddTimer(engine::Transform& root) {
  engine::GameObject* timer = engine::GameObject::Create("Timer", &root);
  timer->transform().SetLocalPosition({0, look::kTimerY, 0});
  auto* label = timer->AddComponent<engine::TextLabel>();
  label->font = engine::FontFace::Title;
  label->fontSize = 0.8f;
  label->outlineWidth = 0.1f;
  // One above the badge, so the digits draw over the stopwatch.
  label->sortingOrder = look::kTimerOrder + 1;
  engine::GameObject* badge = engine::GameObject::Create("Badge", &timer->transform());
  badge->transform().SetLocalPosition({0, 0.05f, 0});
  auto* picture = badge->AddComponent<engine::SpriteRenderer>();
  picture->sprite = memory_art::Timer(look::kTimerSize);
  picture->sortingOrder = look::kTimerOrder;
  return label;
}

// A right row bounces for joy; a wrong one shakes its wrong faces.
void ShowVerdict(const MemorizeIt& game, bool won) {
  for (const MemoSolution* slot : game.Solutions) {
    if (!slot->face) continue;
    engine::Transform& face = slot->face->transform();
    if (won)
      engine::Tweens::PunchScale(face, {0.18f, 0.18f, 0}, 0.5f, 6);
    else if (!slot->IsCorrectFace())
      engine::Tweens::PunchPosition(face, {0.3f, 0, 0}, 0.5f, 8);
  }
}

}  // namespace

MemorizeLevelsData ReadMemorizeLevels(const nlohmann::json& record) {
  const nlohmann::json& levels = engine::RequireField(record, "Levels", kWhere);
  if (!levels.is_array() || levels.empty()) throw engine::ContentError(kWhere, "Levels", "must be a non-empty list");
  MemorizeLevelsData data;
  // The index goes into the error text, so a bad face count in the second level is reported under
  // Levels[1].Faces.
  for (std::size_t i = 0; i < levels.size(); ++i)
    data.Levels.push_back(ReadLevel(levels[i], fmt::format("Levels[{}]", i)));
  return data;
}

engine::GameObject* BuildMemorizeLevel(const nlohmann::json& record, engine::Transform* parent) {
  MemorizeLevelsData data = ReadMemorizeLevels(record);
  engine::GameObject* root = engine::GameObject::Create("MemorizeLevel", parent);
  engine::TextLabel* prompt = nullptr;
  AddPrompt(root->transform(), prompt);
  engine::TextLabel* counter = AddTimer(root->transform());
  engine::GameObject* faces = engine::GameObject::Create("Faces", &root->transform());

  auto* game = root->AddComponent<MemorizeIt>();
  // Awake reads LevelsData, CounterText and layout, so all three must be set before it runs.
  game->LevelsData = std::move(data);
  game->FacesParent = &faces->transform();
  game->CounterText = counter;
  game->layout = Layout;
  engine::Handle<MemorizeIt> handle = game->handle<MemorizeIt>();
  game->faceTemplate = [handle](engine::Transform* into, const faces::Person& person, int k) {
    // The card width depends on the level Awake picks, so it is read when a face is made rather
    // than fixed at build time.
    return MakeFace(into, person, k, CellOf(handle->currentData()));
  };
  game->Shuffled = [prompt] { prompt->text = kMemorizeDragText; };
  game->Decided = [handle](bool won) { ShowVerdict(*handle, won); };
  auto* start = root->AddComponent<StartMinigameEvent>();
  // This event is raised from outside the game, so the handle is tested here; the other callbacks
  // are called by the game itself, which is then still alive.
  start->Event.Add([handle] {
    if (handle) handle->StartMinigame();
  });
  return root;
}

}  // namespace minigames
