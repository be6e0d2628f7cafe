#pragma once

namespace engine {

class Paths;
class Runtime;

// Registers the TemplateRegistry, the AssetCatalog read from the package's
// "catalog" folder, the AssetLoader and the Resources; installs the task
// scheduler their asynchronous loads complete through, when it is missing.
void InstallAssets(Runtime& runtime, const Paths& paths);

}  // namespace engine
