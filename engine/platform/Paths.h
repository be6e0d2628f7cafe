#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// Where the game keeps its own files and finds the files it ships with.
//   data folder      private, writable: prefs, device id, progress files
//   package folder   the shipped assets, read only
//   resources folder package/resources, loaded by path
class Paths {
public:
    Paths(std::filesystem::path dataFolder, std::filesystem::path packageFolder);

    struct Overrides {
        std::optional<std::filesystem::path> dataFolder;
        std::optional<std::filesystem::path> packageFolder;
    };
    // The data folder is $XDG_DATA_HOME/quorel, else ~/.local/share/quorel; it is
    // created when missing. The package folder is $QUOREL_ASSETS, else an
    // "assets" folder next to the executable, else the source tree's assets
    // folder known at build time. Throws std::runtime_error when neither folder
    // can be found.
    static Paths Detect(const Overrides& overrides = {});

    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    const std::filesystem::path& PackageFolder() const { return packageFolder_; }
    std::filesystem::path ResourcesFolder() const { return packageFolder_ / "resources"; }

private:
    std::filesystem::path dataFolder_;
    std::filesystem::path packageFolder_;
};

}  // namespace engine
