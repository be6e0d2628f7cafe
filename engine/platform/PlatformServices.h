#pragma once

#include "engine/platform/Paths.h"
#include "engine/platform/ServiceRegistry.h"

namespace engine {

// Registers the Linux platform services: Paths, AppInfo (from the package's
// settings file), DeviceInfo, Reachability, Intents and an unseeded Random.
// Throws std::runtime_error when the data or package folder cannot be found;
// a settings file that cannot be used is logged and empty settings serve.
void InstallPlatformServices(ServiceRegistry& services, const Paths::Overrides& overrides = {});

// The developer console; the game installs it only in developer builds.
void InstallDebugConsole(ServiceRegistry& services);

}  // namespace engine
