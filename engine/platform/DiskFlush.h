#pragma once

#include <filesystem>

namespace engine {

// Flushes files and folders to the disk on a thread of its own, so that no
// frame waits for the disk (a flush can take hundreds of milliseconds on a busy
// phone). What was written is safe from a crash of the process at once, since
// the system already holds it; the flush only makes it safe from a power cut
// too, moments later. A failing flush is logged: by then nobody can be told.
// Safe to call from any thread, and in a child after fork().
void FlushToDiskSoon(const std::filesystem::path& fileOrFolder);

// Waits until everything asked to be flushed before the call is on the disk.
void WaitForDiskFlushes();

}  // namespace engine
