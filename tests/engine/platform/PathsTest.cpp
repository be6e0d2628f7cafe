/*
 * Checks how Paths::Detect picks the data and package folders: an explicit override first, then
 * environment variables, then a built-in fallback. ScopedEnvironment gives each case its own
 * variables and puts the old ones back, since the environment is shared by the whole process.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {
using engine::testing::TempFolder;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnvironment {
public:
    // The old value is copied before the change, because setenv or unsetenv may invalidate the
    // pointer getenv returned. A nullopt value removes the variable.
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was absent is removed again, not left set to an empty text.
    ~ScopedEnvironment() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PathsTest, OverridesWinAndTheDataFolderIsCreated) {
    const TempFolder folder;
    // Neither "data" nor "nested" exists yet, so Detect has to create the whole chain.
    const Paths paths = Paths::Detect({folder.path() / "data" / "nested", folder.path()});
    EXPECT_EQ(paths.DataFolder(), folder.path() / "data" / "nested");
    EXPECT_TRUE(std::filesystem::is_directory(paths.DataFolder()));
    EXPECT_EQ(paths.PackageFolder(), folder.path());
    EXPECT_EQ(paths.ResourcesFolder(), folder.path() / "resources");
}

TEST(PathsTest, DataFolderFollowsXdgThenHome) {
    const TempFolder folder;
    // HOME stays redirected for both cases, which keeps the fallback out of the real home folder.
    const ScopedEnvironment home("HOME", folder.path().string());
    {
        const ScopedEnvironment xdg("XDG_DATA_HOME", (folder.path() / "xdg").string());
        EXPECT_EQ(Paths::Detect({std::nullopt, folder.path()}).DataFolder(),
                  folder.path() / "xdg" / "quorel");
    }
    {
        // A relative XDG value is ignored, as the XDG rules say.
        const ScopedEnvironment xdg("XDG_DATA_HOME", std::string("relative"));
        EXPECT_EQ(Paths::Detect({std::nullopt, folder.path()}).DataFolder(),
                  folder.path() / ".local" / "share" / "quorel");
    }
}

TEST(PathsTest, PackageFolderComesFromTheEnvironmentElseTheSourceTree) {
    const TempFolder data;
    const TempFolder package;
    {
        const ScopedEnvironment assets("QUOREL_ASSETS", package.path().string());
        EXPECT_EQ(Paths::Detect({data.path(), std::nullopt}).PackageFolder(), package.path());
    }
    // The inner scope has already put back whatever the caller's environment held, so the variable
    // must be removed here to reach the fallback.
    const ScopedEnvironment assets("QUOREL_ASSETS", std::nullopt);
    EXPECT_EQ(Paths::Detect({data.path(), std::nullopt}).PackageFolder(),
              std::filesystem::path(QUOREL_ASSETS_DIR));
}

}  // namespace
}  // namespace engine
