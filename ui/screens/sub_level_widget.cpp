/*
 * Colours two kinds of progress marker: a UI widget that takes one of three states, and a row of
 * world circles copied from a template. For the circles SpawnUI has to run first, since StartLevel
 * and WinLevel index the list it fills. Awake hides the row, and nothing here shows it again.
 */
#include "ui/screens/sub_level_widget.h"

#include <stdexcept>

#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "game/utilities/helper.h"

void SubLevelWidget::Setup(LevelWidgetState state) {
  engine::Color tint;
  switch (state) {
    case LevelWidgetState::completed: tint = completeColor; break;
    case LevelWidgetState::current: tint = current; break;
    case LevelWidgetState::uncompleted: tint = uncomplete; break;
    // An enum can hold a number cast from outside its named values. This throws before the stamp
    // or the sprite is touched.
    default: throw std::out_of_range("state");
  }
  if (completeStamp) completeStamp->SetActive(state == LevelWidgetState::completed);
  if (sprite) sprite->color = tint;
}

void MultiLevelUI::Awake() { gameObject().SetActive(false); }

glm::vec2 MultiLevelUI::GetSize(engine::GameObject& tile) {
  auto* renderer = tile.GetComponent<engine::SpriteRenderer>();
  if (!renderer) throw std::runtime_error("circle template " + tile.name() + " has no sprite renderer");
  glm::vec3 mn, mx;
  renderer->WorldBounds(mn, mx);
  return {mx.x - mn.x, mx.y - mn.y};
}

void MultiLevelUI::SpawnUI(int n) {
  // Measure the template once on a scratch copy.
  engine::GameObject* probe = world().Instantiate(circle, &transform());
  const float w = GetSize(*probe).x;
  world().DestroyImmediate(probe);
  for (int i = 0; i < n; ++i) {
    // Centres lie 1.25 widths apart, and the subtracted half span centres the row on x = 0. With w
    // = 2 and n = 3 that half is (6 + 1 - 2) / 2 = 2.5, so the circles stand at -2.5, 0 and 2.5.
    engine::GameObject* copy = world().Instantiate(circle, &transform());
    const float x =
        1.25f * w * static_cast<float>(i) - (w * static_cast<float>(n) + 0.25f * w * static_cast<float>(n - 1) - w) / 2;
    copy->transform().SetLocalPosition({x, 0, 0});
    if (auto* label = copy->GetComponentInChildren<engine::TextLabel>(true)) label->text = std::to_string(i + 1);
    // The last circle has no next one to be joined to, so its line is switched off.
    if (i + 1 == n)
      if (auto* line = copy->GetComponent<engine::LineRenderer>()) line->SetEnabled(false);
    circles.push_back(copy);
  }
  // Needs at least one circle: on an empty list at(0) throws.
  StartLevel(0);
}

namespace {
engine::SpriteRenderer& InnerCircle(engine::GameObject& circle) {
  engine::GameObject* inner = Helper::FindTagWithinChildren(circle, "InnerCircle");
  if (!inner) throw std::runtime_error("circle " + circle.name() + " has no InnerCircle");
  return inner->RequireComponent<engine::SpriteRenderer>();
}
}  // namespace

void MultiLevelUI::StartLevel(int lvl) {
  InnerCircle(*circles.at(static_cast<std::size_t>(lvl))).color = {0.8f, 0.8f, 0.8f, 1};
}

void MultiLevelUI::WinLevel(int lvl) {
  engine::GameObject& c = *circles.at(static_cast<std::size_t>(lvl));
  const engine::Color green{0, 1, 0, 1};
  // The inner circle is required and throws when missing; the outer sprite and the line are
  // optional.
  InnerCircle(c).color = green;
  if (auto* outer = c.GetComponent<engine::SpriteRenderer>()) outer->color = green;
  if (auto* line = c.GetComponent<engine::LineRenderer>()) {
    line->startColor = green;
    line->endColor = green;
  }
  StartLevel(lvl + 1);
}
