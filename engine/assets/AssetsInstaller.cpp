/*
 * Builds the asset services in dependency order: the scheduler and the template registry come
 * first because the loader and the resources are both handed them.
 */
#include "engine/assets/AssetsInstaller.h"

#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

void InstallAssets(Runtime& runtime, const Paths& paths) {
    ServiceRegistry& services = runtime.Services();
    TaskScheduler& scheduler = TaskScheduler::Install(runtime);
    // Starts empty. Templates may be registered after this function returns, since names are
    // looked up at load time, not here.
    const TemplateRegistry& templates = services.Add(std::make_shared<TemplateRegistry>());
    services.Add(std::make_shared<AssetCatalog>(
        AssetCatalog::LoadFolder(paths.PackageFolder() / "catalog")));
    services.Add(std::make_shared<AssetLoader>(paths.PackageFolder(), templates, &scheduler));
    services.Add(std::make_shared<Resources>(paths.ResourcesFolder(), templates, &scheduler));
}

}  // namespace engine
