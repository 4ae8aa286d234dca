/*
 * Turns option text into typed values and throws on anything that doesn't fit. Word options must
 * match exactly, case included. Numbers go through a ParseEntire overload, which accepts one only
 * when it uses up the whole text, and the caller then adds its own range checks.
 */
#include "platform/option_parsing.h"

#include <fmt/format.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform {
namespace {

bool HasWhitespace(std::string_view text) { return text.find_first_of(" \t\r\n") != std::string_view::npos; }

// The whole text must be the number: "12abc" and "" are refused.
bool ParseEntire(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  // from_chars reports a number too big for int as an error, and stop shows where reading ended,
  // so trailing text is caught by the second test below.
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end;
}

// As from_chars would read it (not every standard library the game is built
// with reads floating point there): no leading space or '+', no hex.
bool ParseEntire(std::string_view text, double& out) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) || text.front() == '+' ||
      text.find_first_of("xX") != std::string_view::npos)
    return false;
  // strtod needs a terminating null, which a string_view doesn't promise.
  const std::string copy(text);
  char* stop = nullptr;
  // strtod leaves errno alone on success, so an ERANGE from some earlier call would make a good
  // number look out of range.
  errno = 0;
  out = std::strtod(copy.c_str(), &stop);
  return errno != ERANGE && stop == copy.c_str() + copy.size();
}

}  // namespace

RemoteOverride ParseRemoteOverride(std::string_view text) {
  const auto bad = [text](std::string_view why) {
    return std::invalid_argument(
        fmt::format("--remote expects KEY=VALUE with a whole-number VALUE, got \"{}\" ({})", text, why));
  };
  // The first '=' splits the text: "a=b=3" gives the key "a" and the value "b=3", which is then
  // refused as a number.
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) throw bad("no '='");
  const std::string_view key = text.substr(0, equals);
  const std::string_view value = text.substr(equals + 1);
  if (key.empty()) throw bad("the key is empty");
  if (HasWhitespace(key)) throw bad("the key has a space in it");
  int number = 0;
  if (!ParseEntire(value, number)) throw bad("the value is not a whole number that fits an int");
  return {std::string(key), number};
}

AdEventOrder ParseAdEventOrder(std::string_view text) {
  if (text == "reward-first") return AdEventOrder::RewardFirst;
  if (text == "close-first") return AdEventOrder::CloseFirst;
  throw std::invalid_argument(fmt::format("--ad-events expects reward-first or close-first, got \"{}\"", text));
}

double ParseAdFill(std::string_view text) {
  if (text == "always") return 1.0;
  if (text == "never") return 0.0;
  double rate = 0;
  // strtod also reads "nan" and "inf". NaN is neither below 0 nor above 1, so the range tests
  // alone would let it through; isfinite stops it.
  if (!ParseEntire(text, rate) || !std::isfinite(rate) || rate < 0 || rate > 1)
    throw std::invalid_argument(
        fmt::format("--ad-fill expects always, never or a fill rate from 0 to 1, got \"{}\"", text));
  return rate;
}

ReviewFault ParseReviewFault(std::string_view text) {
  if (text == "none") return ReviewFault::None;
  if (text == "request") return ReviewFault::RequestFails;
  if (text == "launch") return ReviewFault::LaunchFails;
  throw std::invalid_argument(fmt::format("--review-fault expects none, request or launch, got \"{}\"", text));
}

}  // namespace platform
