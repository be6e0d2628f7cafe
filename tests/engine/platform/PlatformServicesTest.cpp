/*
 * Installs the platform services into an empty registry and checks what can be fetched from it
 * afterwards. The data and package folders are passed as overrides, so settings.json is read from
 * a file the test wrote just before. The debug console is not part of that set and appears only
 * after its own install call.
 */
#include "engine/platform/PlatformServices.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {
using engine::testing::TempFolder;

TEST(PlatformServicesTest, InstallRegistersEveryServiceAndReadsTheSettings) {
    const TempFolder data, package;
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // install reads it.
    std::ofstream(package.path() / "settings.json")
        << R"({"version": "3.1", "applicationId": "com.example.x"})";
    ServiceRegistry services;
    InstallPlatformServices(services, {data.path(), package.path()});
    EXPECT_EQ(services.Get<Paths>().DataFolder(), data.path());
    EXPECT_EQ(services.Get<AppInfo>().version, "3.1");
    EXPECT_TRUE(StoredDeviceInfo::IsUuid(services.Get<DeviceInfo>().UniqueId()));
    // The id is stored in the background, so the file check has to wait. The cast throws if
    // another kind of DeviceInfo was registered.
    dynamic_cast<StoredDeviceInfo&>(services.Get<DeviceInfo>()).WaitUntilStored();
    EXPECT_TRUE(std::filesystem::exists(data.path() / StoredDeviceInfo::kFileName));
    EXPECT_NE(services.TryGet<Reachability>(), nullptr);
    EXPECT_NE(services.TryGet<Intents>(), nullptr);
    EXPECT_NE(services.TryGet<Random>(), nullptr);
    EXPECT_EQ(services.TryGet<DebugConsole>(), nullptr) << "the console is the game's choice";
    InstallDebugConsole(services);
    EXPECT_NE(services.TryGet<DebugConsole>(), nullptr);
}

TEST(PlatformServicesTest, BadSettingsAreLoggedAndEmptyOnesServe) {
    const TempFolder data, package;
    std::ofstream(package.path() / "settings.json") << R"({"version": "3.1"})";
    const LogCapture log;
    ServiceRegistry services;
    InstallPlatformServices(services, {data.path(), package.path()});
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "'applicationId' is missing"));
    // One missing field voids the settings as a whole: the file does hold version "3.1", yet
    // AppInfo keeps an empty version.
    EXPECT_EQ(services.Get<AppInfo>().version, "");
    EXPECT_FALSE(services.Get<AppInfo>().developer);
}

}  // namespace
}  // namespace engine
