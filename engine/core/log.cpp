#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

bool g_quiet = false;

void DefaultSink(LogLevel level, std::string_view line) {
  if (g_quiet) return;
  const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Log::Sink& CurrentSink() {
  static Log::Sink sink = DefaultSink;
  return sink;
}

// Worker threads log too (the art cache's warnings while pictures are read
// behind the splash): one line at a time, and never while the sink changes.
// Recursive, so a sink may log.
std::recursive_mutex& SinkMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  std::lock_guard lock(SinkMutex());
  CurrentSink()(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard lock(SinkMutex());
  Sink previous = std::move(CurrentSink());
  CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
  return previous;
}

void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
    lines_.emplace_back(line);
    if (previous_) previous_(level, line);
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace engine
