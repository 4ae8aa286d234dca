/*
 * Turns the command line into an Options value, or into an error text for the caller to print.
 * ParseOptions walks the arguments once, left to right, writing each setting over its default, so
 * a repeated option keeps its last value, except --remote, which collects them. Small parsers turn
 * text into numbers and pairs and refuse leftover characters. The first bad argument ends the
 * walk.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "platform/option_parsing.h"

namespace parents {
namespace {

// The upper bound for --time-scale, printed in its error message too.
constexpr double kMaxTimeScale = 100;

// The whole text has to be the number: for "12x" from_chars stops at the x, ptr differs from end
// and the result is false, though out already holds 12. Empty text, a leading space or plus sign,
// and a value too big for T fail as well. For an unsigned T a minus sign is refused.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Finite only: "nan" and "inf" parse as doubles but are no setting.
bool ParseDouble(std::string_view text, double& out) {
  // stod stops at the first character it can't use, so "0.5x" gives used 3 against a size of 4 and
  // is refused. Text with no number in it, or one out of range, throws and ends in the catch.
  try {
    std::size_t used = 0;
    out = std::stod(std::string(text), &used);
    return used == text.size() && std::isfinite(out);
  } catch (const std::exception&) {
    return false;
  }
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
// height and fails. Each side must lie from 1 to 8192.
bool ParseSize(std::string_view text, int& w, int& h) {
  const auto x = text.find('x');
  return x != std::string_view::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) &&
         w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

// "speed=3" becomes the pair speed and 3. An empty key is refused, and a second equals sign falls
// into the value, which then isn't a number.
bool ParseRemote(std::string_view text, std::pair<std::string, int>& out) {
  const auto eq = text.find('=');
  if (eq == std::string_view::npos || eq == 0) return false;
  out.first = std::string(text.substr(0, eq));
  return ParseNumber(text.substr(eq + 1), out.second);
}

}  // namespace

// Returns a string literal, so the pointer stays valid for the whole run and is not to be freed.
const char* Usage() {
  return "usage: parents [options]\n"
         "  --headless              run with no window (fixed 1/60 s frames)\n"
         "  --frames N              stop after N frames\n"
         "  --autoplay N            a bot plays N levels, then prints a summary\n"
         "  --autoplay-lose-rate X  how often the bot loses on purpose (0..1, default 0.1)\n"
         "  --autoplay-islands N    the bot visits the islands every N levels and spends its coins\n"
         "  --soak                  with --autoplay: also skip and watch videos, check the store every level\n"
         "  --soak-after REPORT     with --soak: check the start against a killed run's last report\n"
         "  --soak-paid-only        with --soak: no unpaid skips, so every level must pay its reward\n"
         "  --ad-fill-rate X        the same as --ad-fill X (0..1, default 1)\n"
         "  --replay FILE           scripted input (see docs/replay.md)\n"
         "  --screenshot-dir DIR    where replay screenshots go\n"
         "  --dump-store            print every stored key as JSON at exit\n"
         "  --dump-analytics        print the analytics outbox at exit\n"
         "  --check-content         load every content file and sprite, report problems, exit\n"
         "  --data-dir DIR          where progress is stored\n"
         "  --content-dir DIR       where the game's content is read from\n"
         "  --reset                 start from a fresh store\n"
         "  --variant N             force the A/B variant (0, 1 or 2)\n"
         "  --remote KEY=VALUE      override a remote configuration value\n"
         "  --ad-events ORDER       reward-first or close-first\n"
         "  --ad-fill RATE          always, never or 0..1: how often a rewarded video is ready\n"
         "  --review-fault WHERE    none, request or launch: where the store's review flow fails\n"
         "  --seed N                seed the random generator\n"
         "  --time-scale X          game time scale\n"
         "  --size WxH              window (or headless screen) size in pixels (default 540x960)\n"
         "  --report-timing         print first-present, scene and frame timing lines\n"
         "  --no-art-cache          rasterise every drawing afresh, keep nothing on disk\n"
         "  --redraw-always         draw and present every frame, even one that shows nothing new\n"
         "  --help                  this text\n";
}

ParseResult ParseOptions(int argc, const char* const* argv) {
  ParseResult r;
  Options& o = r.options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop won't read it
    // as an option. Its text isn't looked at: in "--replay --headless" the file is named
    // --headless. At the end of the list it returns false, and the || chains below then skip the
    // parsing.
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string_view v;
    // Returns a copy of r with the settings read so far, so a caller has to look at error before
    // using options.
    auto fail = [&](const std::string& message) {
      r.error = message;
      return r;
    };
    if (arg == "--help" || arg == "-h") {
      // The walk goes on, so a bad option further along still sets error; main tests help first
      // and exits with 0.
      r.help = true;
    } else if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--dump-store") {
      o.dumpStore = true;
    } else if (arg == "--dump-analytics") {
      o.dumpAnalytics = true;
    } else if (arg == "--check-content") {
      o.checkContent = true;
    } else if (arg == "--no-art-cache") {
      o.artCache = false;
    } else if (arg == "--report-timing") {
      o.reportTiming = true;
    } else if (arg == "--redraw-always") {
      o.redrawAlways = true;
    } else if (arg == "--reset") {
      o.reset = true;
    } else if (arg == "--frames") {
      if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return fail("--frames needs a count");
    } else if (arg == "--autoplay") {
      // Negatives are refused because the default of -1 means no bot to StartAutoplay; 0 still
      // creates one.
      if (!value(v) || !ParseNumber(v, o.autoplay) || o.autoplay < 0) return fail("--autoplay needs a level count");
    } else if (arg == "--autoplay-lose-rate") {
      // ParseDouble has already refused nan, which would slip through both comparisons.
      if (!value(v) || !ParseDouble(v, o.autoplayLoseRate) || o.autoplayLoseRate < 0 || o.autoplayLoseRate > 1)
        return fail("--autoplay-lose-rate needs a number from 0 to 1");
    } else if (arg == "--autoplay-islands") {
      if (!value(v) || !ParseNumber(v, o.autoplayIslands) || o.autoplayIslands < 0)
        return fail("--autoplay-islands needs a level count");
    } else if (arg == "--replay") {
      if (!value(v)) return fail("--replay needs a file");
      o.replay = std::string(v);
    } else if (arg == "--screenshot-dir") {
      if (!value(v)) return fail("--screenshot-dir needs a folder");
      o.screenshotDir = std::string(v);
    } else if (arg == "--data-dir") {
      if (!value(v)) return fail("--data-dir needs a folder");
      o.dataDir = std::string(v);
    } else if (arg == "--content-dir") {
      if (!value(v)) return fail("--content-dir needs a folder");
      o.contentDir = std::string(v);
    } else if (arg == "--variant") {
      // Read into a local first, so the optional stays empty until a number has parsed.
      int n = 0;
      if (!value(v) || !ParseNumber(v, n)) return fail("--variant needs a number");
      o.variant = n;
    } else if (arg == "--seed") {
      // Being unsigned, n makes ParseNumber refuse "-1".
      unsigned n = 0;
      if (!value(v) || !ParseNumber(v, n)) return fail("--seed needs a non-negative number");
      o.seed = n;
    } else if (arg == "--time-scale") {
      // Each frame runs its fixed steps in full: a huge scale would never finish the first one.
      if (!value(v) || !ParseDouble(v, o.timeScale) || o.timeScale < 0 || o.timeScale > kMaxTimeScale)
        return fail(fmt::format("--time-scale needs a number from 0 to {}", kMaxTimeScale));
    } else if (arg == "--size") {
      if (!value(v) || !ParseSize(v, o.width, o.height)) return fail("--size needs WIDTHxHEIGHT, e.g. 540x960");
      o.sizeGiven = true;
    } else if (arg == "--remote") {
      std::pair<std::string, int> kv;
      if (!value(v) || !ParseRemote(v, kv)) return fail("--remote needs KEY=INTEGER");
      // Repeats add up in order; PlatformOptionsFor appends the --variant value after them.
      o.remote.push_back(kv);
    } else if (arg == "--soak") {
      o.soak = true;
    } else if (arg == "--soak-paid-only") {
      o.soakPaidOnly = true;
    } else if (arg == "--soak-after") {
      if (!value(v)) return fail("--soak-after needs a report");
      o.soakAfter = std::string(v);
    } else if (arg == "--ad-fill-rate") {
      // Writes the same field as --ad-fill, so whichever comes last wins.
      if (!value(v) || !ParseDouble(v, o.adFillRate) || !(o.adFillRate >= 0 && o.adFillRate <= 1))
        return fail("--ad-fill-rate needs a number from 0 to 1");
    } else if (arg == "--ad-events") {
      // PlatformOptionsFor takes any text but close-first as reward-first, so without this test a
      // typo would go unnoticed.
      if (!value(v) || (v != "reward-first" && v != "close-first"))
        return fail("--ad-events takes reward-first or close-first");
      o.adEvents = std::string(v);
    } else if (arg == "--ad-fill" || arg == "--review-fault") {
      if (!value(v)) return fail(std::string(arg) + " needs a value");
      // A bad value is thrown by these two parsers; catching it here turns its message into an
      // ordinary parse error.
      try {
        if (arg == "--ad-fill")
          o.adFillRate = platform::ParseAdFill(v);
        else
          o.reviewFault = platform::ParseReviewFault(v);
      } catch (const std::invalid_argument& e) {
        return fail(e.what());
      }
    } else {
      return fail("unknown option '" + std::string(arg) + "'");
    }
  }
  return r;
}

}  // namespace parents
