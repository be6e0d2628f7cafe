/*
 * Builds a searchable list of assets from JSON files. LoadFolder reads a folder's files in name
 * order and passes each to AddFile, which checks every array element with ReadEntry and hands the
 * good ones to Add. A bad file or entry is logged and skipped while the rest still load. Add keeps
 * entries_ in arrival order, which is also the order of Locate's results, and uses signatures_
 * only to notice duplicates.
 */
#include "engine/assets/AssetCatalog.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogBudget.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A path inside the package: relative, without "..", so no entry reaches outside it.
bool IsPackagePath(const std::string& path) {
    // A backslash is refused because some platforms treat it as a separator.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos)
        return false;
    for (const auto& part : std::filesystem::path(path)) {
        // Whole parts are compared, so "a/../b" is refused while "a..b/c" passes.
        if (part == "..")
            return false;
    }
    return true;
}

// The entry, or the reason it cannot be used.
std::variant<AssetEntry, std::string> ReadEntry(const Json& item) {
    if (!item.is_object())
        return std::string("an entry must be an object");
    AssetEntry entry;
    // A default-made entry does not show whether its type was given, so the flags record which
    // required fields were seen. Labels are optional and have no flag.
    bool hasKey = false, hasType = false, hasPath = false;
    for (const auto& [field, value] : item.items()) {
        if (field == "key") {
            if (!value.is_string() || value.get<std::string>().empty())
                return std::string("'key' must be a non-empty text");
            entry.key = value.get<std::string>();
            hasKey = true;
        } else if (field == "labels") {
            if (!value.is_array())
                return std::string("'labels' must be an array of texts");
            for (const auto& label : value) {
                if (!label.is_string() || label.get<std::string>().empty()) {
                    return std::string("'labels' must be an array of non-empty texts");
                }
                entry.labels.push_back(label.get<std::string>());
            }
        } else if (field == "type") {
            const auto type =
                value.is_string() ? ParseAssetType(value.get<std::string>()) : std::nullopt;
            if (!type)
                return std::string(
                    "'type' must be \"text\", \"sprite\", \"audio\" or \"template\"");
            entry.type = *type;
            hasType = true;
        } else if (field == "path") {
            if (!value.is_string() || !IsPackagePath(value.get<std::string>())) {
                return std::string("'path' must be a relative path inside the package");
            }
            entry.path = value.get<std::string>();
            hasPath = true;
        } else {
            // Refusing unknown fields makes a misspelt name, such as "label", show up in the log
            // instead of being silently dropped.
            return "unknown field '" + field + "'";
        }
    }
    if (!hasKey)
        return std::string("'key' is missing");
    if (!hasType)
        return std::string("'type' is missing");
    if (!hasPath)
        return std::string("'path' is missing");
    return entry;
}

// Type, key and label set: what makes two entries the same asset to a search.
std::string Signature(const AssetEntry& entry) {
    // Sorting and removing repeats makes the order and count of labels irrelevant: "b", "a", "a"
    // gives the same signature as "a", "b". The path is left out, so two entries with different
    // files can still be duplicates.
    std::vector<std::string> labels = entry.labels;
    std::sort(labels.begin(), labels.end());
    labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
    // The zero characters mark where each part ends; without them key "a" with label "bc" would
    // look like key "ab" with label "c".
    std::string signature = std::string(AssetTypeName(entry.type)) + '\0' + entry.key;
    for (const auto& label : labels)
        signature += '\0' + label;
    return signature;
}

std::string Describe(const AssetEntry& entry) {
    return std::string(AssetTypeName(entry.type)) + " '" + entry.key + "' " +
           Json(entry.labels).dump();
}

}  // namespace

std::string_view AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Text:
            return "text";
        case AssetType::Sprite:
            return "sprite";
        case AssetType::Audio:
            return "audio";
        case AssetType::Template:
            return "template";
    }
    // Reached only by a value outside the enum; ParseAssetType does not accept this text as a
    // type.
    return "?";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    // Comparing against AssetTypeName keeps the spellings in one place, and the match is
    // case-sensitive. A new type has to be added to this list as well as to the switch.
    for (const AssetType type :
         {AssetType::Text, AssetType::Sprite, AssetType::Audio, AssetType::Template}) {
        if (AssetTypeName(type) == name)
            return type;
    }
    return std::nullopt;
}

bool AssetEntry::Carries(std::string_view name) const {
    // Keys and labels are searched alike, so a search term may be either.
    return key == name || std::find(labels.begin(), labels.end(), name) != labels.end();
}

AssetCatalog AssetCatalog::LoadFolder(const std::filesystem::path& folder) {
    AssetCatalog catalog;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Only the folder itself is listed, not its subfolders. The error code form does not throw for
    // an unreadable folder: a missing one is logged and leaves the catalogue empty.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().extension() == ".json" && it->is_regular_file(error))
            files.push_back(it->path());
    }
    if (error)
        Log::Error("Asset catalogue folder " + folder.string() +
                   " not readable: " + error.message());
    // Directory order is unspecified, so sorting keeps search results, and which file counts as
    // the first of two duplicates, the same from run to run.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    for (const auto& file : files) {
        // Caught per file, so one that cannot be read does not stop those after it.
        try {
            const auto text = ReadWholeFile(file);
            if (text)
                catalog.AddFile(*text, file.filename().string());
        } catch (const std::exception& e) {
            Log::Error(std::string("Asset catalogue file skipped: ") + e.what());
        }
    }
    return catalog;
}

void AssetCatalog::AddFile(std::string_view json, std::string_view fileName) {
    const std::string name(fileName);
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::exception& e) {
        Log::Error("Asset catalogue file " + name + " skipped, not valid JSON: " + e.what());
        return;
    }
    if (!root.is_array()) {
        Log::Error("Asset catalogue file " + name + " skipped: it must hold a JSON array");
        return;
    }
    // The budgets are made anew for each file, so a file full of errors does not use up the
    // messages of the next.
    LogBudget skipped;
    LogBudget duplicates;
    for (std::size_t i = 0; i < root.size(); ++i) {
        auto result = ReadEntry(root[i]);
        if (auto* reason = std::get_if<std::string>(&result)) {
            // The index in the message counts from 0: the second element is reported as entry 1.
            if (skipped.Take())
                Log::Error("Asset catalogue file " + name + ", entry " + std::to_string(i) +
                           " skipped: " + *reason);
            continue;
        }
        AssetEntry entry = std::move(std::get<AssetEntry>(result));
        // Has to be set before Add, which stores it beside the signature to name the file in later
        // warnings.
        entry.catalogFile = name;
        Add(std::move(entry), duplicates);
    }
    skipped.LogRest(LogLevel::Error, "entries of asset catalogue file " + name + " skipped");
    duplicates.LogRest(LogLevel::Warning, "duplicate entries in asset catalogue file " + name);
}

void AssetCatalog::Add(AssetEntry entry, LogBudget& duplicates) {
    // emplace leaves an existing signature alone, so a third copy is also reported against the
    // first file. The test order below means that only duplicates draw on the budget.
    const auto [first, isNew] = signatures_.emplace(Signature(entry), entry.catalogFile);
    if (!isNew && duplicates.Take()) {
        Log::Warning("Asset catalogue: " + Describe(entry) + " in " + entry.catalogFile +
                     " duplicates the one in " + first->second + "; a search for it finds both");
    }
    entries_.push_back(std::move(entry));
}

// An entry must carry every key given, so more keys narrow the search, and an empty list returns
// all entries of the type. The pointers lead into the catalogue's own entries, so the catalogue
// must outlive them.
std::vector<const AssetEntry*> AssetCatalog::Locate(const std::vector<std::string>& keys,
                                                    AssetType type) const {
    std::vector<const AssetEntry*> found;
    for (const auto& entry : entries_) {
        if (entry.type != type)
            continue;
        if (std::all_of(keys.begin(), keys.end(),
                        [&](const std::string& k) { return entry.Carries(k); })) {
            found.push_back(&entry);
        }
    }
    return found;
}

}  // namespace engine
