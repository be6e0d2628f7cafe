#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash at any moment leaves either the old content
// or the new, never a mix: the bytes go to a temporary file in the same folder,
// which is renamed over the target. The new content is safe from a crash of the
// process at once; it reaches the disk (safe from a power cut) moments later,
// flushed off the caller's thread (FlushToDiskSoon), so no frame waits for the
// disk. A file system that orders a replacing rename after the file's data
// (ext4 does) never shows a power cut a half-written file: the old content or
// the new. Throws std::runtime_error naming the file and the failing step.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes a file and makes the removal durable (the folder is flushed, moments
// later, off the caller's thread), so a crash afterwards cannot bring it back. False when there was no file; throws
// std::runtime_error when it exists and cannot be removed.
bool RemoveFileDurably(const std::filesystem::path& file);

// Removes the temporary files that interrupted writes of this target left behind
// ("<name>.tmp-<pid>-<n>" of a process that no longer runs). Only this target's:
// other files' writes may be under way. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& file);

// Far above any file the game keeps or ships: a larger one is damaged or planted,
// and reading and parsing it would stall the main thread for minutes.
inline constexpr std::uintmax_t kMaxReadBytes = std::uintmax_t{16} << 20;

// The whole file, or nothing when it does not exist. Throws std::runtime_error
// when it exists but cannot be read or is larger than maxBytes (read no further).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         std::uintmax_t maxBytes = kMaxReadBytes);

// Renames a file that cannot be used to "<name>.<tag>-<n>" with the first free
// n, so that nothing is overwritten. Returns the new path; throws on failure.
std::filesystem::path SetFileAside(const std::filesystem::path& file, std::string_view tag);

}  // namespace engine
