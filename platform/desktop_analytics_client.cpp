/*
 * Validates design events and dimension values, stamps each accepted event with the time, the
 * session and the current dimension, and moves it to the database through a queue in memory. An
 * event leaves the queue once its append has succeeded, so a failed save is tried again when the
 * next event is accepted, not on a timer. Without an outbox table the queue is the only store and
 * keeps growing while the client lives.
 */
#include "platform/desktop_analytics_client.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/log.h"
#include "platform/analytics_event_id.h"

namespace platform {
namespace {

// From the OS, not engine::Random: drawing from the game's generator would shift every random
// draw after it, and a seeded run must replay the same way whatever analytics does.
std::string NewSessionId() {
  std::random_device device;
  std::string id;
  // Padding each draw to eight digits keeps the length steady: 0x1f adds "0000001f".
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", device());
  return id;
}

std::int64_t WallClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<AnalyticsOutbox> OpenOutbox(engine::SqliteDatabase& db) {
  try {
    return std::optional<AnalyticsOutbox>(std::in_place, db);
  } catch (const engine::SqliteError& e) {
    engine::Log::Errorf("analytics: the outbox table couldn't be made ({}); events are kept for this session only",
                        e.what());
    return std::nullopt;
  }
}

}  // namespace

DesktopAnalyticsClient::DesktopAnalyticsClient(engine::SqliteDatabase& db, std::vector<std::string> allowedDimensions01)
    : outbox_(OpenOutbox(db)), allowedDimensions01_(std::move(allowedDimensions01)), sessionId_(NewSessionId()) {
  engine::Log::Infof("analytics: session {}", sessionId_);
}

void DesktopAnalyticsClient::AddDesignEvent(std::string_view id) { Add(id, std::nullopt); }

void DesktopAnalyticsClient::AddDesignEvent(std::string_view id, float value) {
  if (!std::isfinite(value)) {
    engine::Log::Warningf("analytics: design event \"{}\" dropped: its value {} is not a finite number", id, value);
    return;
  }
  // Widening to double is exact, so casting back to float for printing gives the same number.
  Add(id, static_cast<double>(value));
}

void DesktopAnalyticsClient::SetCustomDimension01(std::string_view value) {
  if (std::find(allowedDimensions01_.begin(), allowedDimensions01_.end(), value) == allowedDimensions01_.end()) {
    engine::Log::Warningf("analytics: custom dimension 01 \"{}\" dropped: the configured values are {}; it stays {}",
                          value, fmt::join(allowedDimensions01_, ", "), dimension01_.value_or("unset"));
    return;
  }
  // Events already added keep the dimension they were given; this one applies from the next event
  // on.
  dimension01_ = std::string(value);
  engine::Log::Infof("analytics: custom dimension 01 is {}", value);
}

void DesktopAnalyticsClient::Add(std::string_view id, std::optional<double> value) {
  if (const std::optional<std::string> problem = FindEventIdProblem(id)) {
    engine::Log::Warningf("analytics: design event \"{}\" dropped: {}", id, *problem);
    return;
  }
  // Sequence 0 marks the event as not stored yet; the outbox hands out the real one.
  unsaved_.push_back({0, WallClockMs(), sessionId_, std::string(id), value, dimension01_});
  engine::Log::Info(fmt::format("analytics: design {}{} [{}]", id,
                                value ? fmt::format(" = {}", static_cast<float>(*value)) : std::string(),
                                dimension01_.value_or("no dimension")));
  SaveUnsaved();
}

void DesktopAnalyticsClient::SaveUnsaved() {
  if (!outbox_) return;
  try {
    while (!unsaved_.empty()) {
      outbox_->Append(unsaved_.front());
      // Popped after Append returns. If it throws, the event stays in front and the loop ends, so
      // when A fails and B is added later, A is still written before B.
      unsaved_.pop_front();
      failures_.Succeeded();
    }
  } catch (const engine::SqliteError& e) {
    failures_.Failed(e);
  }
}

std::vector<OutboxEvent> DesktopAnalyticsClient::Events() const {
  std::vector<OutboxEvent> events;
  if (outbox_) {
    try {
      events = outbox_->ReadAll();
    } catch (const engine::SqliteError& e) {
      // A failed read isn't fatal: the caller still gets the events held in memory.
      engine::Log::Errorf("analytics: the outbox couldn't be read ({})", e.what());
    }
  }
  // The queue drains from the front, so whatever is left in it was added after the events this
  // client stored, and the list stays oldest first.
  events.insert(events.end(), unsaved_.begin(), unsaved_.end());
  return events;
}

void DesktopAnalyticsClient::DumpOutbox(std::ostream& out) const {
  for (const OutboxEvent& e : Events()) out << FormatOutboxLine(e) << '\n';
}

}  // namespace platform
