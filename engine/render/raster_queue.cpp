#include "engine/render/raster_queue.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace engine {
namespace {

RasterResult MakeGuarded(const RasterQueue::MakePicture& make, const RasterJob& job) {
  try {
    RasterResult made = make(job);
    if (!job.keep) made.image.reset();
    return made;
  } catch (const std::exception& e) {
    RasterResult failed;
    failed.error = e.what();
    return failed;
  }
}

}  // namespace

RasterQueue::RasterQueue(MakePicture make, unsigned workers) : make_(std::move(make)) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  workerLimit_ = workers > 0 ? workers : cores - 1;
}

RasterQueue::~RasterQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void RasterQueue::Add(RasterJob job) {
  {
    std::lock_guard lock(mutex_);
    if (entries_.count(job.key)) return;
    auto entry = std::make_shared<Entry>();
    entry->job = std::move(job);
    entries_.emplace(entry->job.key, entry);
    queue_.push_back(std::move(entry));
    StartWorkers();
  }
  changed_.notify_one();
}

void RasterQueue::StartWorkers() {
  // Called with the lock held; the threads wait for it before their first look.
  while (workers_.size() < workerLimit_ && workers_.size() < queue_.size()) {
    try {
      workers_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      // No more threads here (a page built without them): what no worker
      // makes is made when it is taken.
      workerLimit_ = static_cast<unsigned>(workers_.size());
    }
  }
}

bool RasterQueue::Has(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return entries_.count(key) > 0;
}

std::size_t RasterQueue::pending() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const auto& e) { return e.second->state != Entry::State::Done; }));
}

std::optional<RasterResult> RasterQueue::Take(const std::string& key) {
  std::unique_lock lock(mutex_);
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  std::shared_ptr<Entry> entry = it->second;
  entries_.erase(it);
  if (entry->state == Entry::State::Queued) {
    // Not started: make it here instead of waiting behind the rest. The
    // workers skip an entry that is no longer queued.
    entry->state = Entry::State::Making;
    lock.unlock();
    return MakeGuarded(make_, entry->job);
  }
  changed_.wait(lock, [&] { return entry->state == Entry::State::Done; });
  return std::move(entry->result);
}

void RasterQueue::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::shared_ptr<Entry> entry = std::move(queue_.front());
    queue_.pop_front();
    if (entry->state != Entry::State::Queued) continue;  // taken by the main thread
    entry->state = Entry::State::Making;
    lock.unlock();
    RasterResult result = MakeGuarded(make_, entry->job);
    lock.lock();
    entry->result = std::move(result);
    entry->state = Entry::State::Done;
    changed_.notify_all();
  }
}

}  // namespace engine
