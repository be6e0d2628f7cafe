#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Reads the shipped content the way the game finds it: through the asset catalogue.
namespace content_test {

inline std::filesystem::path AssetsDir() {
    return QUOREL_ASSETS_DIR;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct CatalogEntry {
    std::string key;
    std::vector<std::string> labels;
    std::string type;
    std::string path;  // relative to the assets folder
    std::string file;  // the catalogue file that lists it
};

// Every entry of every assets/catalog/*.json, files in name order.
inline std::vector<CatalogEntry> ReadCatalog() {
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(AssetsDir() / "catalog")) {
        if (item.path().extension() == ".json") {
            files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<CatalogEntry> entries;
    for (const auto& file : files) {
        const auto list = nlohmann::json::parse(ReadFile(file));
        if (!list.is_array()) {
            throw std::runtime_error(file.string() + " is not a JSON array");
        }
        for (const auto& item : list) {
            CatalogEntry entry;
            entry.key = item.at("key").get<std::string>();
            entry.labels = item.at("labels").get<std::vector<std::string>>();
            entry.type = item.at("type").get<std::string>();
            entry.path = item.at("path").get<std::string>();
            entry.file = file.filename().string();
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

// What a catalogue search answers: the entries of that type and key that carry every label asked.
inline std::vector<CatalogEntry> Find(const std::vector<CatalogEntry>& catalog,
                                      std::string_view type, std::string_view key,
                                      const std::vector<std::string>& labels) {
    std::vector<CatalogEntry> found;
    for (const auto& entry : catalog) {
        const bool carriesAll = std::all_of(labels.begin(), labels.end(), [&](const auto& label) {
            return std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end();
        });
        if (entry.type == type && entry.key == key && carriesAll) {
            found.push_back(entry);
        }
    }
    return found;
}

// The text asset a content load gets, parsed; fails unless exactly one entry matches.
inline nlohmann::json LoadContent(const std::string& key,
                                  const std::vector<std::string>& labels = {}) {
    static const auto catalog = ReadCatalog();
    const auto found = Find(catalog, "text", key, labels);
    if (found.size() != 1) {
        throw std::runtime_error("text asset \"" + key + "\" matches " +
                                 std::to_string(found.size()) + " catalogue entries");
    }
    return nlohmann::json::parse(ReadFile(AssetsDir() / found.front().path));
}

}  // namespace content_test
