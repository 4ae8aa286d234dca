/*
 * Plays a sorting level by dragging one face at a time. Play asks NextMove for a move, turns its
 * two holders into screen points, performs the drag over several frames and then looks at the
 * board afresh. No plan is carried from one move to the next: GroupKinds works out the target
 * kinds again each time from where the faces lie.
 */
#include "minigames/sorting/sort_solver.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/transform.h"
#include "minigames/sorting/sort_group.h"
#include "minigames/sorting/sort_manager.h"

namespace minigames {
namespace {

constexpr int kDragFrames = 14;
constexpr int kSettleFrames = 4;  // held still over the holder, so it is seen under the face
// Bounds the loop, so drags that fail to change the board cannot keep the bot going for ever.
constexpr int kMostMoves = 40;

glm::vec2 ScreenPoint(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  return camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(0);
}

// The pointers are used only until Play has read both positions, before its next wait, so they are
// not kept across frames.
struct Move {
  const FaceHolder* from = nullptr;
  const FaceHolder* to = nullptr;
};

// The kinds on the board, and for each group the kind it is to hold: the
// assignment that leaves the most faces where they already are.
std::vector<int> GroupKinds(const SortManager& manager) {
  std::vector<int> kinds;
  for (const FaceHolder* holder : manager.FaceHolders)
    if (const int p = PictureOn(*holder); p >= 0 && std::find(kinds.begin(), kinds.end(), p) == kinds.end())
      kinds.push_back(p);
  std::sort(kinds.begin(), kinds.end());
  const std::size_t groups = manager.sortGroups.size();
  // More kinds than groups cannot be sorted; the empty result makes NextMove give up.
  if (kinds.size() > groups) return {};
  std::vector<int> best, order = kinds;
  order.resize(groups, -1);  // groups beyond the kinds hold nothing
  // next_permutation reaches every order only when it starts from the ascending one, so the -1
  // entries must come first. Kinds 0, 2, 4 with four groups start as -1, 0, 2, 4 and give 24
  // orders.
  std::sort(order.begin(), order.end());
  int bestScore = -1;
  do {
    int score = 0;
    for (std::size_t g = 0; g < groups; ++g)
      for (const FaceHolder* holder : manager.sortGroups[g]->holders)
        score += order[g] >= 0 && PictureOn(*holder) == order[g];
    // Starting from -1 lets an order that scores 0 be accepted, and the strict comparison keeps
    // the first of equal orders, so the same board gives the same targets.
    if (score > bestScore) {
      bestScore = score;
      best = order;
    }
  } while (std::next_permutation(order.begin(), order.end()));
  return best;
}

// Returns -1 for a spare holder, which belongs to no group.
int GroupOf(const SortManager& manager, const FaceHolder* holder) {
  for (std::size_t g = 0; g < manager.sortGroups.size(); ++g) {
    const auto& holders = manager.sortGroups[g]->holders;
    if (std::find(holders.begin(), holders.end(), holder) != holders.end()) return static_cast<int>(g);
  }
  return -1;
}

const FaceHolder* FreeIn(const std::vector<FaceHolder*>& holders, const std::vector<FaceHolder*>& avoid) {
  for (const FaceHolder* holder : holders)
    if (!holder->current_face && std::find(avoid.begin(), avoid.end(), holder) == avoid.end()) return holder;
  return nullptr;
}

std::optional<Move> NextMove(const SortManager& manager) {
  const std::vector<int> target = GroupKinds(manager);
  if (target.empty()) return std::nullopt;
  // A face on a spare holder is always misplaced; one in a group is misplaced when its kind is not
  // the group's target.
  auto misplaced = [&](const FaceHolder* holder) {
    const int p = PictureOn(*holder);
    const int g = GroupOf(manager, holder);
    return p >= 0 && (g < 0 || target[static_cast<std::size_t>(g)] != p);
  };
  // The search always finds the picture, because a target that is not empty contains every kind on
  // the board.
  auto groupFor = [&](int picture) {
    return static_cast<std::size_t>(std::find(target.begin(), target.end(), picture) - target.begin());
  };
  // A stray whose group has room goes straight there.
  for (const FaceHolder* holder : manager.FaceHolders) {
    if (!misplaced(holder)) continue;
    if (const FaceHolder* to = FreeIn(manager.sortGroups[groupFor(PictureOn(*holder))]->holders, {}))
      return Move{holder, to};
  }
  // Otherwise a group full of the wrong faces makes room: one of them goes
  // to any free holder outside it.
  for (std::size_t g = 0; g < manager.sortGroups.size(); ++g)
    for (const FaceHolder* holder : manager.sortGroups[g]->holders)
      if (misplaced(holder))
        if (const FaceHolder* to = FreeIn(manager.FaceHolders, manager.sortGroups[g]->holders)) return Move{holder, to};
  return std::nullopt;
}

}  // namespace

bool SortSolver::Handles(const engine::GameObject& level) const { return level.GetComponent<SortManager>() != nullptr; }

engine::Routine SortSolver::Play(engine::Handle<engine::GameObject> level, BotFinger& finger, bool /*loseOnPurpose*/) {
  co_await engine::Seconds(0.6);
  // The handle is tested again after each move's waits, since the level may have gone in the
  // meantime; the manager is fetched anew for the same reason.
  for (int moves = 0; moves < kMostMoves && level; ++moves) {
    const SortManager* manager = level->GetComponent<SortManager>();
    if (!manager || manager->Won()) co_return;
    const std::optional<Move> move = NextMove(*manager);
    if (!move) co_return;
    const glm::vec2 from = ScreenPoint(move->from->transform().position());
    const glm::vec2 to = ScreenPoint(move->to->transform().position());
    finger.Press(from);
    co_await engine::NextFrame();
    // Counts from 1 so that step 7 is halfway and step 14 lands exactly on the target.
    for (int i = 1; i <= kDragFrames; ++i) {
      finger.Move(from + (to - from) * (static_cast<float>(i) / kDragFrames));
      co_await engine::NextFrame();
    }
    for (int i = 0; i < kSettleFrames; ++i) {
      finger.Move(to);
      co_await engine::NextFrame();
    }
    finger.Release(to);
    // Leaves time after the release before the board is read for the next move.
    co_await engine::Seconds(0.2);
  }
}

}  // namespace minigames
