#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

// Assets found by a path instead of the catalogue: texts in the package's
// "resources" folder, "<path>.json" or else "<path>.txt", and templates by
// their registered name. Paths are relative and use "/"; a path that leaves
// the folder is refused. Texts are kept once loaded. Loads throw AssetError.
class Resources {
public:
    // Without a scheduler only the synchronous loads are available.
    Resources(std::filesystem::path folder, const TemplateRegistry& templates,
              TaskScheduler* scheduler = nullptr)
        : folder_(std::move(folder)), templates_(&templates), scheduler_(scheduler) {}

    std::shared_ptr<const TextAsset> LoadText(std::string_view path);
    // Completes in the Tasks phase of the next frame.
    Task<std::shared_ptr<const TextAsset>> LoadTextAsync(std::string path) {
        if (scheduler_ == nullptr)
            throw std::logic_error("Resources::LoadTextAsync needs a TaskScheduler");
        co_await scheduler_->NextFrame();
        co_return LoadText(path);
    }
    TemplateAsset LoadTemplate(std::string_view path) const;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    const TemplateRegistry* templates_;
    TaskScheduler* scheduler_;
    std::map<std::string, std::shared_ptr<const TextAsset>, std::less<>> texts_;
};

}  // namespace engine
