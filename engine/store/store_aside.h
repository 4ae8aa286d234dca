#pragma once
// Moving a damaged store file out of the way, keeping its bytes for a later look.
#include <chrono>
#include <filesystem>
#include <system_error>

namespace engine::store_aside {

// "<file>.corrupt-YYYYMMDD-HHMMSS" in local time, with "-1", "-2", ... appended while that
// name is already taken.
std::filesystem::path AsidePath(const std::filesystem::path& file, std::chrono::system_clock::time_point when);

// Renames the file to AsidePath(file, now), taking its -wal and -journal files along (left behind,
// SQLite would replay them into the fresh store; empty ones are just deleted) and deleting its -shm
// index. Returns the new path, or an empty path with error set.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine::store_aside
