/*
 * Asks whether to leave the game and passes a Yes on to the application. Ask() puts the popup in
 * the manager's queue at most once, and the buttons built below lead to Yes() or Close(). Quitting
 * is only a request flag, so the popup still closes in the normal way.
 */
#include "ui/popups/quit_popup.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/framework/window_manager.h"
#include "ui/popups/popup_frame.h"

namespace ui = engine::ui;

void QuitPopup::Ask() {
  PopupManager* manager = PopupManager::Instance();
  // A popup on screen is checked through currentPopup and a waiting one through the queue below.
  // Both tests are needed to keep repeated asks from stacking up.
  if (!manager || manager->currentPopup == this) return;
  const auto& queue = manager->popupQueue;
  if (std::find(queue.begin(), queue.end(), this) != queue.end()) return;
  manager->AddPopupToQueue(this);
}

void QuitPopup::Yes() {
  engine::Log::Info("Quit from the back key");
  // Sets a flag and returns; the code after it still runs.
  world().application().quitRequested = true;
  Close();
}

QuitPopup& BuildQuitPopup(ui::RectTransform& parent) {
  PopupFrame frame = BuildPopupFrame(parent, "QuitPopup", {860, 640}, "Leaving?", kit::Tone::Orange);
  ui::RectTransform& panel = *frame.panel;
  kit::BodyText(panel, QuitPopup::kQuestion, 60).rectTransform().anchoredPosition = {0, 90};

  // No is the big, friendly choice; Yes is there but quieter.
  kit::KitButton no = kit::PillButton(panel, "No", kit::Tone::Green, {340, 150});
  no.rect->gameObject().SetName("NoButton");
  no.rect->SetAnchor({0.5f, 0});
  // The two buttons sit at 190 and -190, so 380 apart. At 340 wide each, that leaves a gap of 40
  // between them; wider buttons need larger offsets.
  no.rect->anchoredPosition = {190, 150};
  kit::KitButton yes = kit::PillButton(panel, "Yes", kit::Tone::Red, {340, 150});
  yes.rect->gameObject().SetName("YesButton");
  yes.rect->SetAnchor({0.5f, 0});
  yes.rect->anchoredPosition = {-190, 150};

  QuitPopup& popup = AttachPopup<QuitPopup>(frame);
  no.button->onClick.Add([&popup] { popup.Close(); });
  yes.button->onClick.Add([&popup] { popup.Yes(); });
  return popup;
}
