#pragma once
// Pictures made off the main thread while frames go on: the art a run needs
// later (every level type's drawings) is read from the art cache or
// rasterised on worker threads while the splash shows. The main thread takes
// a picture when something first asks for it; one not started yet is then
// made on the asking thread rather than waiting behind the others.
#include <glm/glm.hpp>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/palette.h"
#include "engine/render/pixel_ops.h"

namespace engine {

struct RasterJob {
  std::string key;  // the caller's name for the picture
  std::string svg;  // the drawing as its file has it
  Palette palette;  // recoloured on the worker
  glm::ivec2 pixels{0};
  bool keep = true;  // false: made for its side effect (the disk cache), then dropped
};

struct RasterResult {
  std::optional<RgbaImage> image;
  std::string error;        // why there is no image
  bool rasterised = false;  // drawn now, not read from a cache
};

class RasterQueue {
 public:
  // How one picture is made; called from the worker threads and must be safe there.
  using MakePicture = std::function<RasterResult(const RasterJob&)>;

  // Workers start with the first job; `workers` 0 takes every core but one,
  // so the frames keep a core of their own. On one core (a page without
  // threads) there are none: each picture is made when it is taken.
  explicit RasterQueue(MakePicture make, unsigned workers = 0);
  // Drops what was not started and waits for the pictures being made.
  ~RasterQueue();
  RasterQueue(const RasterQueue&) = delete;
  RasterQueue& operator=(const RasterQueue&) = delete;

  // A key already queued is not queued twice.
  void Add(RasterJob job);
  bool Has(const std::string& key) const;
  // The picture for `key`, waiting for it if a worker is making it; nullopt
  // when no such job was queued. The job is gone afterwards.
  std::optional<RasterResult> Take(const std::string& key);
  // Jobs queued or being made.
  std::size_t pending() const;

 private:
  struct Entry {
    RasterJob job;
    enum class State { Queued, Making, Done } state = State::Queued;
    RasterResult result;
  };
  void Work();
  void StartWorkers();

  MakePicture make_;
  unsigned workerLimit_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, std::shared_ptr<Entry>> entries_;
  std::deque<std::shared_ptr<Entry>> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace engine
