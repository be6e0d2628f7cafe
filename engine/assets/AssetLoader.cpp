/*
 * Turns a catalogue entry into an asset value for the header's Load, which picks a Read overload
 * by its type_identity tag and caches the result. Text is read at once, sprites and audio yield a
 * checked path plus a format name, and a template is looked up by name in the registry.
 */
#include "engine/assets/AssetLoader.h"

#include <algorithm>

namespace engine {
namespace {

// "Hero.PNG" gives "png", and a name without an extension gives an empty string. Only A to Z are
// lowered, so the result does not depend on the locale.
std::string Format(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return extension;
}

}  // namespace

std::filesystem::path AssetLoader::ExistingFile(const AssetEntry& entry) const {
    std::filesystem::path file = packageFolder_ / entry.path;
    // With an error code passed, a failing query returns false instead of throwing
    // filesystem_error, so callers see only AssetError.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw AssetError(std::string(AssetTypeName(entry.type)) + " asset '" + entry.key +
                         "': no file " + file.string());
    }
    return file;
}

TextAsset AssetLoader::Read(const AssetEntry& entry, std::type_identity<TextAsset>) const {
    return ReadTextAsset(entry.key, packageFolder_ / entry.path);
}

SpriteAsset AssetLoader::Read(const AssetEntry& entry, std::type_identity<SpriteAsset>) const {
    std::filesystem::path file = ExistingFile(entry);
    // Taken before the move below, which empties file.
    std::string format = Format(file);
    return SpriteAsset{entry.key, entry.labels, std::move(file), std::move(format)};
}

AudioAsset AssetLoader::Read(const AssetEntry& entry, std::type_identity<AudioAsset>) const {
    std::filesystem::path file = ExistingFile(entry);
    std::string format = Format(file);
    return AudioAsset{entry.key, entry.labels, std::move(file), std::move(format)};
}

TemplateAsset AssetLoader::Read(const AssetEntry& entry, std::type_identity<TemplateAsset>) const {
    const TemplateFactory* factory = templates_->Find(entry.path);
    if (factory == nullptr) {
        throw AssetError("template asset '" + entry.key + "': no template registered as '" +
                         entry.path + "'");
    }
    return TemplateAsset{entry.key, entry.path, *factory};
}

}  // namespace engine
