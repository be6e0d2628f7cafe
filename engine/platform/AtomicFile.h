#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash at any moment leaves either the old content
// or the new, never a mix: the bytes go to a temporary file in the same folder,
// are flushed to the disk, and the temporary file is renamed over the target.
// Throws std::runtime_error naming the file and the failing step.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The whole file, or nothing when it does not exist. Throws std::runtime_error
// when it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Renames a file that cannot be used to "<name>.<tag>-<n>" with the first free
// n, so that nothing is overwritten. Returns the new path; throws on failure.
std::filesystem::path SetFileAside(const std::filesystem::path& file, std::string_view tag);

}  // namespace engine
