#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tools {

// Writes the file only when its bytes differ, so a run that changes nothing leaves every
// timestamp alone; creates the folders on the way. False when the write fails.
inline bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == bytes) {
            return true;
        }
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace tools
