/*
 * Serves texts and templates by path. LoadText answers from its cache, or else checks the path,
 * tries the extensions in order and keeps what it read; LoadTemplate goes straight to the registry
 * without caching.
 */
#include "engine/assets/Resources.h"

namespace engine {
namespace {

// Judges the path's text without touching the disk: "a/../b" is refused too, because a single ".."
// part is enough.
void CheckPath(std::string_view path) {
    bool valid = !path.empty() && path.front() != '/' && path.find('\\') == std::string_view::npos;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..")
            valid = false;
    }
    if (!valid)
        throw AssetError("resource path '" + std::string(path) +
                         "' must be relative and stay inside the resources");
}

}  // namespace

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
    // Only paths that passed the check below become keys, so a hit needs no second check.
    if (const auto it = texts_.find(path); it != texts_.end())
        return it->second;
    CheckPath(path);
    for (const char* extension : {".json", ".txt"}) {
        std::filesystem::path file = folder_ / path;
        // Appends rather than replaces an extension: "ui/menu.v2" becomes "ui/menu.v2.json".
        file += extension;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            continue;
        auto asset = std::make_shared<const TextAsset>(ReadTextAsset(std::string(path), file));
        texts_.emplace(std::string(path), asset);
        return asset;
    }
    throw AssetError("no resource text '" + std::string(path) + "' (.json or .txt) in " +
                     folder_.string());
}

TemplateAsset Resources::LoadTemplate(std::string_view path) const {
    const TemplateFactory* factory = templates_->Find(path);
    if (factory == nullptr)
        throw AssetError("no template registered as '" + std::string(path) + "'");
    return TemplateAsset{std::string(path), std::string(path), *factory};
}

}  // namespace engine
