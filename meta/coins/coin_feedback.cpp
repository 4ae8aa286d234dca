/*
 * Flies copies of a template coin from a point to the counter. Start makes the copies, a request
 * splits the earned amount into coins and starts one routine for each, and a routine that arrives
 * announces the new counter number and hides its coin. A copy's active flag is the only record
 * that it is in use: it decides which coin is taken next and how many count as in flight. The
 * balance itself is never written here, only the number shown.
 */
#include "meta/coins/coin_feedback.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_system.h"
#include "engine/core/camera.h"
#include "engine/core/world.h"
#include "engine/random/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/managers/vibration_manager.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/ui_space.h"

namespace ui = engine::ui;

CoinFeedback& CoinFeedback::Require() {
  if (CoinFeedback* effect = instance.get()) return *effect;
  throw std::logic_error("no CoinFeedback in the scene: the screen canvas must hold one");
}

coins::Curve CoinFeedback::DefaultSweep() {
  // Flat at first (the burst), then a rush that reaches the counter a little
  // before the flight ends, so each coin settles onto it before it vanishes.
  return coins::Curve{{0.f, 0.f, 0.f, 0.f}, {0.3f, 0.05f, 0.4f, 0.4f}, {0.85f, 1.f, 1.6f, 0.f}, {1.f, 1.f, 0.f, 0.f}};
}

// The template is only a pattern: it is not put in entries, so it never flies. Without a template
// there are no copies and later requests launch nothing.
void CoinFeedback::Start() {
  if (!entryTemplate) return;
  ui::RectTransform* parent = entryTemplate->parentRect();
  if (!parent) throw std::logic_error("CoinFeedback: the coin template needs a UI parent");
  for (int i = 0; i < quantity; ++i) {
    ui::RectTransform& copy = coins::CopyUiElement(*entryTemplate, *parent);
    copy.gameObject().SetActive(false);
    entries.push_back(&copy);
  }
  entryTemplate->gameObject().SetActive(false);
}

void CoinFeedback::EarnCoinFromPosition(int initialCoins, int quantityEarned, glm::vec3 position,
                                        bool isWorldPosition) {
  if (isWorldPosition) position = ConvertWorldPositionToUIPosition(position);
  GetCoinFromPosition(initialCoins, quantityEarned, position);
}

// The counter's place is read once for the whole batch, so coins already in the air do not follow
// it if it moves. Each later coin flies 0.01 s longer, which spreads out the landings: with
// totalTime at 0.5 the first takes 0.5 s and the eleventh 0.6 s.
void CoinFeedback::GetCoinFromPosition(int initialCoins, int quantityEarned, glm::vec3 position) {
  // Whole coins only: 23 earned at 5 per coin launches 4, and the last 3 are left out of the
  // count-up. A zero setting launches none instead of dividing by zero.
  const int wanted = coinsPerFeedback == 0 ? 0 : quantityEarned / coinsPerFeedback;
  // A negative amount becomes zero, and a large one is held to the number of copies.
  const int count = std::clamp(wanted, 0, static_cast<int>(entries.size()));
  const glm::vec3 finalPosition = FinalPosition();
  for (int i = 0; i < count; ++i) {
    ui::RectTransform* entry = HiddenEntry();
    if (!entry) continue;  // all busy with an earlier fly-in: this coin's share is lost
    // The routine shows its coin at once, so the next pass takes the next hidden one.
    StartRoutine(StartFeedback(initialCoins, i + 1, entry, position, finalPosition, totalTime + 0.01f * i));
  }
}

engine::Routine CoinFeedback::StartFeedback(int initialCoins, int numCoin, ui::RectTransform* entry, glm::vec3 position,
                                            glm::vec3 finalPosition, float flightTime) {
  // The coin can be destroyed while the routine waits, so after each frame it is reached through
  // this handle and not through entry.
  const engine::Handle<ui::RectTransform> coin = entry->handle<ui::RectTransform>();
  entry->gameObject().SetActive(true);
  coins::PlaceAtLocalPosition(*entry, glm::vec2(position));
  PopOut(*entry);
  float t = 0;
  const glm::vec3 r = engine::Random::insideUnitSphere();
  // The random point's depth is dropped, so bursts scatter over a disc of radius width around the
  // start.
  const glm::vec2 burst{position.x + r.x * static_cast<float>(width), position.y + r.y * static_cast<float>(width)};
  const glm::vec2 end{finalPosition};
  while (t < 1) {
    if (!coin) co_return;
    const float k = std::clamp(curve.Evaluate(t), 0.f, 1.f);
    const glm::vec2 target = burst + (end - burst) * k;
    glm::vec2& at = coin->anchoredPosition;
    // Covers a share t of the gap to the moving target on each frame. At t = 0 the coin stays at
    // the start point, at 0.5 it closes half the gap, and near 1 it all but sits on the target,
    // which by then is the counter.
    at += (target - at) * std::clamp(t, 0.f, 1.f);
    co_await engine::NextFrame();
    // t is a fraction of the flight, not seconds: a 0.02 s frame of a 0.5 s flight adds 0.04.
    t += world().time().deltaTime() / flightTime;
  }
  // The number comes from the coin's place in the batch, not from a running total. Starting at 100
  // with 5 per coin, the third coin shows 115.
  Land(initialCoins + numCoin * coinsPerFeedback);
  if (coin) coin->gameObject().SetActive(false);  // vanishes where it stands, on the counter
}

void CoinFeedback::Land(int counterValue) {
  CoinManager::Require().UpdateCoinsUI(counterValue);
  if (!arrivalSound.empty()) engine::AudioSystem::Shared().Play(arrivalSound, arrivalVolume);
  VibrationManager::Instance()->SmallVibration();  // its cool-down merges a stream of landings
}

// The full size is read from the template, not from the coin, because a reused coin may have been
// left part way through a pop. Older tweens are stopped first so they can't fight the new one over
// the scale. Zero or less in launchPopSeconds leaves the scale alone.
void CoinFeedback::PopOut(ui::RectTransform& entry) {
  if (launchPopSeconds <= 0) return;
  engine::Transform& t = entry.transform();
  const glm::vec3 full = entryTemplate ? entryTemplate->transform().localScale() : glm::vec3(1);
  engine::TweenSystem::Current().KillTweensOf(entry.gameObject());
  t.SetLocalScale(full * 0.45f);
  engine::Tweens::Scale(t, full, launchPopSeconds)->SetEase(engine::Ease::OutBack);
}

glm::vec3 CoinFeedback::ConvertWorldPositionToUIPosition(glm::vec3 worldPosition) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) throw std::logic_error("CoinFeedback: no main camera to place a world point");
  if (!canvas) throw std::logic_error("CoinFeedback: no canvas to place a world point");
  const glm::vec3 v = camera->WorldToViewportPoint(worldPosition);
  const glm::vec2 size = canvas->size();
  // Viewport values run from 0 to 1 from the lower left corner, so half the canvas is taken off to
  // measure from the centre. On a canvas 1000 wide, 0.75 becomes 750 - 500 = 250.
  return {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2, 0};
}

void CoinFeedback::StopAllUICoins() { StopAllRoutines(); }

glm::vec3 CoinFeedback::FinalPosition() const {
  if (!finalLocation) return glm::vec3(0);
  return LocalPositionOf(*finalLocation);
}

// Measures in the coins' own layer when there is a template, otherwise in the element's parent. An
// element with no parent gives its anchored position unchanged.
glm::vec3 CoinFeedback::LocalPositionOf(const ui::RectTransform& element) const {
  const ui::RectTransform* space = entryTemplate ? entryTemplate->parentRect() : element.parentRect();
  if (!space) return glm::vec3(element.anchoredPosition, 0);
  return glm::vec3(coins::LocalPointIn(element, *space), 0);
}

int CoinFeedback::CoinsInFlight() const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [](const ui::RectTransform* e) { return e->gameObject().activeSelf(); }));
}

ui::RectTransform* CoinFeedback::HiddenEntry() const {
  for (ui::RectTransform* e : entries)
    if (!e->gameObject().activeSelf()) return e;
  return nullptr;
}
