/*
 * Turns level and map progress into publisher notifications and colon-separated analytics events,
 * holding no state of its own. The services are looked up on each call, so they need to be
 * installed by then.
 */
#include "game/managers/analytics.h"

#include <fmt/format.h>

#include "platform/platform_services.h"

namespace {
platform::PlatformServices& Services() { return platform::PlatformServices::Get(); }
}  // namespace

// Callers pass the level unshifted: 0 is reported as level 1.
void Analytics::Begin(int lvl) { Services().publisher().NotifyLevelStarted(lvl + 1); }
void Analytics::Win(int lvl, std::string_view name) { Services().publisher().NotifyLevelCompleted(lvl + 1, name); }
void Analytics::Lose(int lvl, std::string_view name) { Services().publisher().NotifyLevelFailed(lvl + 1, name); }

void Analytics::StartStep(int lvl, int sublvl) {
  // Unlike the publisher calls, the numbers go in as given: lvl 3 and sublvl 1 make
  // "Level:Start:3:1".
  Services().analytics().AddDesignEvent(fmt::format("Level:Start:{}:{}", lvl, sublvl));
}

void Analytics::CompleteStep(int lvl, int sublvl) {
  Services().analytics().AddDesignEvent(fmt::format("Level:Complete:{}:{}", lvl, sublvl));
}

void Analytics::FaileStep(int lvl, int sublvl) {
  Services().analytics().AddDesignEvent(fmt::format("Level:Fail:{}:{}", lvl, sublvl));
}

void Analytics::CompleteMetaObject(int island, const std::string& nameObject) {
  Services().analytics().AddDesignEvent(fmt::format("Meta:Complete:Island {}:{}", island, nameObject));
}
