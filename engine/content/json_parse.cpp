/*
 * Parses JSON text into a document while tracking where in it the parser stands. The library calls
 * PathTrackingSax as it reads; the class passes each value on to the library's DOM builder and
 * keeps one frame per open object or array. On a fault the frames become a field path, which
 * ParseJsonText throws in a ContentError.
 */
#include "engine/content/json_parse.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/content/content_error.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using DomParser = nlohmann::detail::json_sax_dom_parser<Json>;

// Builds the document like the library's own parser while keeping the path
// of the value being read, so a fault can name its field.
class PathTrackingSax {
 public:
  explicit PathTrackingSax(Json& result) : dom_(result, false) {}

  bool null() { return Value(dom_.null()); }
  bool boolean(bool v) { return Value(dom_.boolean(v)); }
  bool number_integer(Json::number_integer_t v) { return Value(dom_.number_integer(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return Value(dom_.number_unsigned(v)); }
  bool number_float(Json::number_float_t v, const std::string& s) { return Value(dom_.number_float(v, s)); }
  bool string(std::string& v) { return Value(dom_.string(v)); }
  bool binary(Json::binary_t& v) { return Value(dom_.binary(v)); }

  // Open comes first, so a container past the depth limit never reaches the builder.
  bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n); }
  bool key(std::string& k) {
    frames_.back().key = k;
    return dom_.key(k);
  }
  bool end_object() { return Close(dom_.end_object()); }
  bool start_array(std::size_t n) { return Open(true) && dom_.start_array(n); }
  bool end_array() { return Close(dom_.end_array()); }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
    failedAt_ = Path();
    // 406 is the library's id for a number too large to store, such as 1e400; other faults give
    // the byte position.
    problem_ = e.id == 406 ? fmt::format("the number {} is too large", token)
                           : fmt::format("not valid JSON (byte {})", position);
    return false;
  }

  const std::string& failedAt() const { return failedAt_; }
  const std::string& problem() const { return problem_; }

 private:
  struct Frame {
    bool array = false;
    std::size_t index = 0;  // of the next value, in an array
    std::string key;        // of the value being read, in an object
  };

  // An object frame with key MultiLevels, then array frames at 3 and 0, gives MultiLevels[3][0].
  // An object whose first key hasn't been read yet adds nothing.
  std::string Path() const {
    std::string path;
    for (const Frame& f : frames_) {
      if (f.array)
        path += fmt::format("[{}]", f.index);
      else if (!f.key.empty())
        path += path.empty() ? f.key : "." + f.key;
    }
    return path;
  }

  // Runs after the builder has taken the value, so the index moves on to the next element.
  bool Value(bool ok) {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    return ok;
  }

  bool Open(bool array) {
    // Counts the containers already open: the 64th is accepted and the 65th refused.
    if (frames_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      failedAt_ = Path();
      problem_ = fmt::format("nests deeper than {} levels", kMaxJsonDepth);
      return false;
    }
    frames_.push_back({array, 0, {}});
    return true;
  }

  bool Close(bool ok) {
    // The closed frame goes first, so that Value advances the parent array, not the one that
    // ended.
    frames_.pop_back();
    return Value(ok);
  }

  DomParser dom_;
  std::vector<Frame> frames_;
  std::string failedAt_;
  std::string problem_;
};

}  // namespace

Json ParseJsonText(std::string_view text, const std::filesystem::path& file) {
  Json result;
  PathTrackingSax sax(result);
  if (!Json::sax_parse(text.begin(), text.end(), &sax)) throw ContentError(file, sax.failedAt(), sax.problem());
  return result;
}

}  // namespace engine
