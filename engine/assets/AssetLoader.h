#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

// Loads the asset a catalogue entry names. Each entry is loaded once and its
// result kept for the rest of the run; a failed load is not kept, so it is
// tried again next time. Loads throw AssetError.
class AssetLoader {
public:
    // Without a scheduler only the synchronous loads are available.
    AssetLoader(std::filesystem::path packageFolder, const TemplateRegistry& templates,
                TaskScheduler* scheduler = nullptr)
        : packageFolder_(std::move(packageFolder)), templates_(&templates), scheduler_(scheduler) {}

    // T is TextAsset, SpriteAsset, AudioAsset or TemplateAsset, matching the entry's type.
    template <class T>
    std::shared_ptr<const T> Load(const AssetEntry& entry) {
        if (entry.type != T::kType) {
            throw AssetError("asset '" + entry.key + "' is a " +
                             std::string(AssetTypeName(entry.type)) + ", not a " +
                             std::string(AssetTypeName(T::kType)));
        }
        if (const auto it = cache_.find(&entry); it != cache_.end()) {
            return std::static_pointer_cast<const T>(it->second);
        }
        auto asset = std::make_shared<const T>(Read(entry, std::type_identity<T>{}));
        cache_.emplace(&entry, asset);
        return asset;
    }

    // Completes in the Tasks phase of the next frame, so every caller resumes
    // the same way whether or not the asset was loaded before. The entry must
    // be one of the catalogue's, which live as long as it does.
    template <class T>
    Task<std::shared_ptr<const T>> LoadAsync(const AssetEntry& entry) {
        if (scheduler_ == nullptr)
            throw std::logic_error("AssetLoader::LoadAsync needs a TaskScheduler");
        co_await scheduler_->NextFrame();
        co_return Load<T>(entry);
    }

    std::size_t CachedCount() const { return cache_.size(); }
    const std::filesystem::path& PackageFolder() const { return packageFolder_; }

private:
    TextAsset Read(const AssetEntry& entry, std::type_identity<TextAsset>) const;
    SpriteAsset Read(const AssetEntry& entry, std::type_identity<SpriteAsset>) const;
    AudioAsset Read(const AssetEntry& entry, std::type_identity<AudioAsset>) const;
    TemplateAsset Read(const AssetEntry& entry, std::type_identity<TemplateAsset>) const;
    // The entry's file, which must exist.
    std::filesystem::path ExistingFile(const AssetEntry& entry) const;

    std::filesystem::path packageFolder_;
    const TemplateRegistry* templates_;
    TaskScheduler* scheduler_;
    std::map<const AssetEntry*, std::shared_ptr<const void>> cache_;
};

}  // namespace engine
