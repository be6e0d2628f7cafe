#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogBudget;

enum class AssetType { Text, Sprite, Audio, Template };

// "text", "sprite", "audio", "template": the names catalogue files use.
std::string_view AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

// One shipped asset. It is found by any of its keys: its own key and every label.
struct AssetEntry {
    std::string key;
    std::vector<std::string> labels;
    AssetType type = AssetType::Text;
    // Relative to the package folder; for a template, the registered factory's name.
    std::string path;
    std::string catalogFile;  // where it was declared, for messages

    bool Carries(std::string_view name) const;
};

// Every shipped asset, from the JSON files of the package's "catalog" folder,
// each an array of {"key", "labels": [...], "type", "path"} ("labels" may be
// left out). Files are merged in sorted file-name order, entries in file
// order. A file or an entry that cannot be used is logged and skipped; two
// entries of one type with the same key and label set are logged and both kept.
class AssetCatalog {
public:
    static AssetCatalog LoadFolder(const std::filesystem::path& folder);

    // Adds one catalogue file's text; fileName names it in messages.
    void AddFile(std::string_view json, std::string_view fileName);

    // The entries of this type that carry every key, in catalogue order. With no
    // keys every entry of the type matches.
    std::vector<const AssetEntry*> Locate(const std::vector<std::string>& keys,
                                          AssetType type) const;

    // Entries keep their address for the catalogue's life.
    const std::deque<AssetEntry>& Entries() const { return entries_; }

private:
    // Warns of a duplicate within the budget of the file being read.
    void Add(AssetEntry entry, LogBudget& duplicates);

    std::deque<AssetEntry> entries_;
    std::map<std::string, std::string> signatures_;  // type, key and label set -> first file
};

}  // namespace engine
