#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoader.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/Task.h"
#include "game/core/GameRuntime.h"

namespace game {

// No asset, or more than one, matches a key and its labels.
class AddressablesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads a packaged asset by its key and labels: exactly one asset of the type
// must carry the key and every label. No state and no cache of its own; what
// it loads stays loaded for the run. T is engine::TextAsset, SpriteAsset,
// AudioAsset or TemplateAsset.
struct VexaAddressables {
    template <class T>
    static engine::Task<std::shared_ptr<const T>> LoadUnique(std::string key,
                                                             std::vector<std::string> labels) {
        co_return LoadUniqueImp<T>(std::move(key), {}, std::move(labels));
    }

    // As LoadUnique, but when nothing matches the key, one more search with defaultKey.
    template <class T>
    static engine::Task<std::shared_ptr<const T>> LoadUniqueWithDefault(
        std::string key, std::string defaultKey, std::vector<std::string> labels) {
        co_return LoadUniqueImp<T>(std::move(key), std::move(defaultKey), std::move(labels));
    }

private:
    template <class T>
    static std::shared_ptr<const T> LoadUniqueImp(const std::string& key,
                                                  const std::string& defaultKey,
                                                  const std::vector<std::string>& labels) {
        const engine::AssetEntry& entry = Unique(key, defaultKey, labels, T::kType);
        return GameRuntime::Get().Services().Get<engine::AssetLoader>().Load<T>(entry);
    }
    // The one matching entry; throws AddressablesError.
    static const engine::AssetEntry& Unique(const std::string& key, const std::string& defaultKey,
                                            const std::vector<std::string>& labels,
                                            engine::AssetType type);
    // The entries of the type carrying the key and every label.
    static std::vector<const engine::AssetEntry*> LoadImpl(const std::string& key,
                                                           const std::vector<std::string>& labels,
                                                           engine::AssetType type);
};

}  // namespace game
