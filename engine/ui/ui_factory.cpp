/*
 * Builds interface objects from code: each maker creates a GameObject, gives it a RectTransform
 * and returns the component the caller goes on to set up.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_render_pass.h"

namespace engine::ui {

void InstallUi(World& world) {
  UiEventSystem::Of(world);
  UiRenderPass::Of(world);
}

Canvas& CreateCanvas(World& world, std::string name, int sortOrder) {
  GameObject* object = world.CreateObject(std::move(name));
  object->AddComponent<RectTransform>();
  auto* canvas = object->AddComponent<Canvas>();
  canvas->sortOrder = sortOrder;
  return *canvas;
}

RectTransform& CreateElement(std::string name, RectTransform& parent) {
  // The child joins the parent's own world, so the caller passes no World.
  GameObject* object = parent.world().CreateObject(std::move(name), &parent.transform());
  return *object->AddComponent<RectTransform>();
}

}  // namespace engine::ui
