#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TemplateRegistry.h"

namespace engine {

// A load that cannot be done: no such file, not UTF-8, no such template.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text asset: its bytes as UTF-8, a leading byte-order mark removed.
struct TextAsset {
    static constexpr AssetType kType = AssetType::Text;
    std::string key;
    std::filesystem::path file;
    std::string text;
};

// Sprites and sounds are decoded by the render and audio modules; the catalogue
// only says where they are. format is the file's extension without the dot,
// in lower case ("svg", "png", "wav", "ogg").
struct SpriteAsset {
    static constexpr AssetType kType = AssetType::Sprite;
    std::string key;
    std::vector<std::string> labels;
    std::filesystem::path file;
    std::string format;
};

struct AudioAsset {
    static constexpr AssetType kType = AssetType::Audio;
    std::string key;
    std::vector<std::string> labels;
    std::filesystem::path file;
    std::string format;
};

struct TemplateAsset {
    static constexpr AssetType kType = AssetType::Template;
    std::string key;
    std::string name;  // the factory's registered name
    TemplateFactory factory;
};

// Reads a text file as a text asset; throws AssetError.
TextAsset ReadTextAsset(std::string key, const std::filesystem::path& file);

}  // namespace engine
