/*
 * Works out the writable data folder and the folder holding the assets. Each comes from the
 * caller's override, else from the environment, else from a fallback, and an exception ends a
 * search that finds nothing. The data folder is created when missing, while an overriding package
 * folder is taken as it is, without a check that it exists.
 */
#include "engine/platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr const char* kFolderName = "quorel";

// An unset, empty or relative value counts as absent, so the caller goes on to its next choice.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    std::filesystem::path path(value);
    // The XDG rules say a relative value is to be ignored.
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

std::filesystem::path DefaultDataFolder() {
    if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME"))
        return *xdg / kFolderName;
    std::optional<std::filesystem::path> home = AbsoluteFromEnvironment("HOME");
    if (!home) {
        if (const passwd* entry = ::getpwuid(::getuid());
            entry != nullptr && entry->pw_dir != nullptr) {
            // The entry lives in storage that a later getpwuid call may overwrite, so the path is
            // copied here.
            home = entry->pw_dir;
        }
    }
    if (!home)
        throw std::runtime_error("no home folder: set HOME or XDG_DATA_HOME");
    return *home / ".local" / "share" / kFolderName;
}

std::optional<std::filesystem::path> ExecutableFolder() {
    std::error_code error;
    // This link names the running program itself, so the result does not depend on the working
    // directory.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    return executable.parent_path();
}

bool IsFolder(const std::filesystem::path& path) {
    // With an error code, a path that is missing or cannot be examined yields false instead of an
    // exception.
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::filesystem::path DefaultPackageFolder() {
    if (const char* value = std::getenv("QUOREL_ASSETS"); value != nullptr && *value != '\0') {
        if (IsFolder(value))
            return value;
        // A wrong value is only warned about, and the search goes on.
        Log::Warning(std::string("QUOREL_ASSETS names no folder: '") + value + "'");
    }
    if (auto folder = ExecutableFolder(); folder && IsFolder(*folder / "assets")) {
        return *folder / "assets";
    }
#ifdef QUOREL_SOURCE_ASSETS_DIR
    // Tried last, so assets next to the program win where both exist.
    if (IsFolder(QUOREL_SOURCE_ASSETS_DIR))
        return QUOREL_SOURCE_ASSETS_DIR;
#endif
    throw std::runtime_error(
        "cannot find the assets folder: set QUOREL_ASSETS or put 'assets' next to the program");
}

}  // namespace

Paths::Paths(std::filesystem::path dataFolder, std::filesystem::path packageFolder)
    : dataFolder_(std::move(dataFolder)), packageFolder_(std::move(packageFolder)) {}

Paths Paths::Detect(const Overrides& overrides) {
    std::filesystem::path data = overrides.dataFolder ? *overrides.dataFolder : DefaultDataFolder();
    std::error_code error;
    // Makes missing parents too, and a folder that already exists is no error. It runs before the
    // package lookup, so the data folder may remain when that lookup throws.
    std::filesystem::create_directories(data, error);
    if (error) {
        throw std::runtime_error("cannot create the data folder '" + data.string() +
                                 "': " + error.message());
    }
    std::filesystem::path package =
        overrides.packageFolder ? *overrides.packageFolder : DefaultPackageFolder();
    return Paths(std::move(data), std::move(package));
}

}  // namespace engine
