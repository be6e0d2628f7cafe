/*
 * Fills a service registry with the Linux implementations and, on a separate call, with the debug
 * console. The paths come first, because the settings file is read from the package folder and the
 * stored device info is given the data folder.
 */
#include "engine/platform/PlatformServices.h"

#include <memory>

#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"

namespace engine {

void InstallPlatformServices(ServiceRegistry& services, const Paths::Overrides& overrides) {
    const Paths& paths = services.Add(std::make_shared<Paths>(Paths::Detect(overrides)));
    // Made empty beforehand: when LoadFile throws, the assignment never happens and this default
    // object is what gets registered.
    auto appInfo = std::make_shared<AppInfo>();
    try {
        *appInfo = AppInfo::LoadFile(paths.PackageFolder() / AppInfo::kFileName);
    } catch (const SettingsError& e) {
        Log::Error(std::string("Build settings not loaded, empty ones serve: ") + e.what());
    }
    services.Add(std::move(appInfo));
    services.Add<DeviceInfo>(std::make_shared<StoredDeviceInfo>(paths.DataFolder()));
    services.Add<Reachability>(std::make_shared<LinuxReachability>());
    services.Add<Intents>(std::make_shared<LinuxIntents>());
    services.Add(std::make_shared<Random>(Random::Unseeded()));
}

void InstallDebugConsole(ServiceRegistry& services) {
    services.Add(std::make_shared<DebugConsole>());
}

}  // namespace engine
