/*
 * Assembles the object tree of a maze level from its record, without laying any tiles. The maps
 * are loaded and checked here, while Maze::Start later picks one and builds its grid. The tray,
 * arrow and figure are therefore made for a tile of one unit and handed to the Maze, which scales
 * them once the map's tile size is known. All of these links must be set before the Maze starts,
 * because SpawnMaze skips a piece whose pointer is null.
 */
#include "minigames/paths/maze_level_builder.h"

#include "engine/content/content_error.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "minigames/common/content_dir.h"
#include "minigames/common/face_figure.h"
#include "minigames/paths/maze.h"
#include "minigames/paths/maze_art.h"
#include "minigames/paths/maze_player.h"

namespace minigames {
namespace {

// The tallest maze is 12.5 units plus a 0.3 margin, so its tray reaches up to -0.9 + 6.25 + 0.3 =
// 5.65, below the instructions' centre at 6.4.
constexpr float kMazeCentreY = -0.9f;
constexpr float kInstructionsY = 6.4f;
constexpr int kBoardOrder = 5;
// Must stay above the walls, which Maze draws at 12 plus up to the number of rows; that holds for
// maps of up to 47 rows.
constexpr int kTokenOrder = 60;
constexpr int kFaceOrder = 61;
constexpr int kArrowOrder = 90;
constexpr int kLabelOrder = 150;

void AddInstructions(engine::Transform& root) {
  engine::GameObject* title = engine::GameObject::Create("Instructions", &root);
  title->SetTag("INSTRUCTIONS");
  title->transform().SetLocalPosition({0, kInstructionsY, 0});
  auto* label = title->AddComponent<engine::TextLabel>();
  label->text = kMazeInstructions;
  label->font = engine::FontFace::Title;
  label->fontSize = 0.82f;
  label->outlineWidth = 0.11f;
  label->shadow = true;
  label->maxWidth = 10.4f;
  label->sortingOrder = kLabelOrder;
}

// Two nested objects keep the motions apart: Maze places and scales the outer one, while the tween
// moves only the inner one. The bob runs between 0.35 and 0.65 of a tile above the goal's centre,
// so it grows and shrinks with the tiles.
engine::GameObject* AddArrow(engine::Transform& maze) {
  constexpr float tile = 1;  // the maze scales the arrow to its tiles
  engine::GameObject* arrow = engine::GameObject::Create("Arrow", &maze);
  engine::GameObject* bob = engine::GameObject::Create("Bob", &arrow->transform());
  bob->transform().SetLocalPosition({0, tile * 0.35f, 0});
  auto* sprite = bob->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = maze_art::Arrow();
  sprite->sortingOrder = kArrowOrder;
  engine::Tweens::LocalMove(bob->transform(), {0, tile * 0.35f + 0.3f, 0}, 0.45f)
      ->SetEase(engine::Ease::InOutSine)
      ->SetLoops(-1, engine::LoopType::Yoyo);
  return arrow;
}

MazePlayer* AddFigure(engine::Transform& maze) {
  constexpr float tile = 1;  // the maze scales the figure to its tiles
  engine::GameObject* figure = engine::GameObject::Create("Figure", &maze);
  figure->SetTag("PLAYER");
  auto* token = figure->AddComponent<engine::SpriteRenderer>();
  token->sprite = maze_art::Token(tile * 0.92f);
  token->sortingOrder = kTokenOrder;
  BuildFaceFigure(figure->transform(), tile * 0.98f, kFaceOrder);
  return figure->AddComponent<MazePlayer>();
}

engine::GameObject* AddBoard(engine::Transform& maze) {
  engine::GameObject* board = engine::GameObject::Create("Board", &maze);
  // No sprite yet: SpawnMaze chooses it when the maze's width is known.
  board->AddComponent<engine::SpriteRenderer>()->sortingOrder = kBoardOrder;
  return board;
}

}  // namespace

engine::GameObject* BuildMazeLevel(const nlohmann::json& record, engine::Transform* parent) {
  const std::filesystem::path where = "maze level record";
  const nlohmann::json& files = engine::RequireField(record, "levels", where);
  if (!files.is_array() || files.empty())
    throw engine::ContentError(where, "levels", "must be a non-empty list of maps");
  engine::GameObject* root = engine::GameObject::Create("MazeLevel", parent);
  engine::GameObject* board = engine::GameObject::Create("Maze", &root->transform());
  board->transform().SetLocalPosition({0, kMazeCentreY, 0});
  auto* maze = board->AddComponent<Maze>();
  for (const nlohmann::json& file : files) {
    if (!file.is_string()) throw engine::ContentError(where, "levels", "must list map files");
    const std::string name = file.get<std::string>();
    // Maps and names are added in pairs, so one index fits both lists. Every listed map is parsed
    // now, so a bad one fails the build even if it would not be played this time.
    maze->levels.push_back(LoadMazeMap(ContentDir() / name));
    maze->names.push_back(name);
  }

  maze->board = AddBoard(board->transform());
  maze->Arrow = AddArrow(board->transform());
  maze->player = AddFigure(board->transform());
  maze->player->maze = maze;
  // The defaults apply when the record leaves the key out.
  maze->player->SwipeThreshold = record.value("swipeThreshold", 0.5f);
  maze->player->speed = record.value("speed", 18.f);
  AddInstructions(root->transform());
  return root;
}

}  // namespace minigames
