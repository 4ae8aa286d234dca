/*
 * Runs the IQ meter in steps: Activate shows the verdict and calls ActivateSlider, which sets
 * goal_IQ and raises LoadIQ; Update then moves current_IQ to the goal frame by frame, stores it
 * and shows the button to go on. Start has to run before Activate, as it hides the verdict's
 * objects and loads the stored value.
 */
#include "ui/screens/win_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "ui/screens/sub_level_widget.h"

namespace {
void SetActive(engine::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
// Rounded half to even, as the meter's label always showed it.
std::string IqLabel(float value) { return fmt::format("{} IQ", static_cast<int>(std::nearbyint(value))); }
}  // namespace

void WinScreen::Start() {
  DisableAll();
  current_IQ = static_cast<float>(engine::Prefs::GetInt("IQ"));
}

void WinScreen::DisableAll() {
  SetActive(Like, false);
  SetActive(Cross, false);
  if (slider) slider->gameObject().SetActive(false);
  SetActive(continueButton, false);
  SetActive(restartButton, false);
}

void WinScreen::Activate(bool Win) {
  isWin = Win;
  if (engine::GameObject* restart = world().FindWithTag("RESTART")) restart->SetActive(false);
  if (rayCatcher) rayCatcher->SetActive(false);
  if (MultiLevelUI::Instance.get()) MultiLevelUI::Instance->gameObject().SetActive(false);
  if (slider) {
    slider->gameObject().SetActive(true);
    slider->SetValue(current_IQ / IQ_MAX);
  }
  if (Win) {
    SetActive(Like, true);
    SetActive(PS, true);
    if (levelText) {
      levelText->text = "WIN!";
      levelText->color = {0, 1, 0, 1};
    }
    ActivateSlider(10);
  } else {
    SetActive(Cross, true);
    if (levelText) {
      levelText->text = "";
      levelText->color = {1, 0, 0, 1};
    }
    ActivateSlider(0);
  }
}

void WinScreen::ActivateSlider(float addValue) {
  goal_IQ = current_IQ + addValue;
  if (IQ_text) IQ_text->text = IqLabel(current_IQ);
  goal_IQ = std::max(goal_IQ, 0.f);
  if (100 - goal_IQ < 9) goal_IQ = 100;
  LoadIQ = true;
}

void WinScreen::Update() {
  if (!LoadIQ) return;
  // If the goal already equals the current value, as after a loss at 50, this is skipped and the
  // button appears on the first Update.
  if (current_IQ != goal_IQ) {
    const float step = IQ_SPEED * engine::Time::Current().deltaTime();
    // The step is cut off at the goal, so the values end up exactly equal and the comparison above
    // can end the climb. At a speed of 20, a rise of 10 takes half a second.
    current_IQ = current_IQ < goal_IQ ? std::min(goal_IQ, current_IQ + step) : std::max(goal_IQ, current_IQ - step);
    if (slider) slider->SetValue(current_IQ / IQ_MAX);
    if (IQ_text) IQ_text->text = IqLabel(current_IQ);
    return;
  }
  engine::Prefs::SetInt("IQ", current_IQ >= IQ_MAX ? 0 : static_cast<int>(std::ceil(current_IQ)));
  // Lowered so that storing and showing the button happen once, until ActivateSlider raises it
  // again.
  LoadIQ = false;
  SetActive(isWin ? continueButton : restartButton, true);
}
