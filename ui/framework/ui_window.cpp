/*
 * Shows panels at once and fades them out. Hiding or closing only raises a flag; the per-frame
 * Fade then lowers the opacity and finally deactivates the object.
 */
#include "ui/framework/ui_window.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void UiPanelBase::Play() {
  for (auto* t : tweens)
    if (t) t->Restart();
}

void UiPanelBase::Rewind() {
  for (auto* t : tweens)
    if (t) t->Rewind();
}

void UiPanelBase::CleanTweens() { std::erase(tweens, nullptr); }

void UiPanelBase::GetTweens() { tweens = gameObject().GetComponentsInChildren<engine::ui::TweenAnimation>(false); }

void UiPanelBase::ShowPanel() {
  if (canvasGroup) canvasGroup->alpha = 1;
  // Cancels a fade still under way, which would otherwise switch the panel off again.
  hide = false;
  gameObject().SetActive(true);
  Play();
}

void UiPanelBase::Fade() {
  if (!hide) return;
  if (!canvasGroup) {
    gameObject().SetActive(false);
    return;
  }
  // At the default speed of 10, full opacity is gone in 0.1 real seconds.
  canvasGroup->alpha -= engine::Time::Current().unscaledDeltaTime() * hideSpeed;
  if (canvasGroup->alpha <= 0) gameObject().SetActive(false);
}

void UiWindow::Show() {
  ShowPanel();
  onShow.Invoke();
}

void UiWindow::Hide() {
  hide = true;
  onHide.Invoke();
}

void UiPopup::Show() {
  ShowPanel();
  onShow.Invoke();
}

void UiPopup::Close() {
  hide = true;
  onClose.Invoke();
}

void UiPopup::AddPopup() {
  if (PopupManager* manager = PopupManager::Instance()) manager->AddPopupToQueue(this);
}
