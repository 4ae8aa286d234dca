// Pictures made on worker threads: taken once, made on the asking thread
// when no worker has started them, and a maker's failure is a result.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/render/raster_queue.h"

using namespace engine;

namespace {

RasterResult Made(const RasterJob& job) {
  RasterResult r;
  r.image = RgbaImage(job.pixels.x, job.pixels.y);
  r.rasterised = true;
  return r;
}

TEST(RasterQueue, EachPictureIsTakenOnceAndUnknownKeysAreNotInvented) {
  RasterQueue queue(Made, 2);
  for (int n = 1; n <= 20; ++n) queue.Add({"p" + std::to_string(n), "", {}, {n, n}});
  queue.Add({"p3", "", {}, {99, 99}});  // already queued: ignored
  for (int n = 20; n >= 1; --n) {
    auto taken = queue.Take("p" + std::to_string(n));
    ASSERT_TRUE(taken && taken->image) << n;
    EXPECT_EQ(taken->image->width, n);
  }
  EXPECT_FALSE(queue.Take("p3")) << "a picture is handed out once";
  EXPECT_FALSE(queue.Take("never queued"));
  EXPECT_EQ(queue.pending(), 0u);
}

TEST(RasterQueue, AJobNoWorkerStartedIsMadeOnTheAskingThread) {
  std::atomic<bool> release{false};
  std::thread::id madeOn;
  RasterQueue queue(
      [&](const RasterJob& job) {
        if (job.key == "slow")
          while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        else
          madeOn = std::this_thread::get_id();
        return Made(job);
      },
      1);
  queue.Add({"slow", "", {}, {1, 1}});
  queue.Add({"wanted", "", {}, {2, 2}});
  // The one worker takes jobs in order and is held by "slow": "wanted" is
  // made here, not waited for.
  auto wanted = queue.Take("wanted");
  ASSERT_TRUE(wanted && wanted->image);
  EXPECT_EQ(madeOn, std::this_thread::get_id());
  release = true;
  EXPECT_TRUE(queue.Take("slow")->image);
}

TEST(RasterQueue, AFailingMakerGivesAnErrorAndDroppedJobsKeepNoPicture) {
  RasterQueue queue(
      [](const RasterJob& job) -> RasterResult {
        if (job.key == "bad") throw std::runtime_error("no such drawing");
        return Made(job);
      },
      2);
  queue.Add({"bad", "", {}, {1, 1}});
  queue.Add({"warm", "", {}, {4, 4}, false});
  auto bad = queue.Take("bad");
  ASSERT_TRUE(bad);
  EXPECT_FALSE(bad->image);
  EXPECT_EQ(bad->error, "no such drawing");
  auto warm = queue.Take("warm");
  ASSERT_TRUE(warm);
  EXPECT_FALSE(warm->image) << "made for the disk cache only";
}

}  // namespace
