#pragma once
// Shorthands for building screens in code.
//
//   ui::Canvas& hud = ui::CreateCanvas(world, "Hud", 10);
//   ui::RectTransform& bar = ui::CreateElement("TopBar", hud.rectTransform());
//   bar.SetAnchors({0, 1}, {1, 1});
#include <string>

namespace engine {
class World;
}

namespace engine::ui {

class Canvas;
class RectTransform;

// Makes the UI's systems (events, drawing, tweens, and Physics for the
// world's share of the pointer) up front. Call it once at start-up: a canvas
// made later would add them itself, and adding systems from inside a running
// frame (say, a popup opened by a world tap before any canvas existed) is not
// safe.
void InstallUi(World& world);

// A root object with a Canvas (and its full-screen RectTransform).
Canvas& CreateCanvas(World& world, std::string name, int sortOrder = 0);
// A child object with a RectTransform, centred in its parent at 100x100.
RectTransform& CreateElement(std::string name, RectTransform& parent);

}  // namespace engine::ui
