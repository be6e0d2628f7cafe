/*
 * Checks the asset catalogue that ReadCatalog merges from its JSON files. One test looks at each
 * entry alone, one looks for two entries with the same identity, and one runs a fixed list of text
 * loads through Find. Each test reads the catalogue itself, so they share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tests/game/content/ContentFiles.h"

namespace {

using content_test::AssetsDir;
using content_test::ReadCatalog;

TEST(Catalog, EveryEntryPointsAtAFileInsideTheAssets) {
    for (const auto& entry : ReadCatalog()) {
        SCOPED_TRACE(entry.file + ": " + entry.key);
        EXPECT_FALSE(entry.key.empty());
        EXPECT_FALSE(entry.type.empty());
        const std::filesystem::path path(entry.path);
        EXPECT_TRUE(path.is_relative());
        // Iterating a path yields whole components, so "a/../b" is refused while a name such as
        // "a..b" passes.
        EXPECT_EQ(std::find(path.begin(), path.end(), ".."), path.end());
        // A template's path names the factory that builds it, not a file.
        if (entry.type != "template") {
            EXPECT_TRUE(std::filesystem::is_regular_file(AssetsDir() / path)) << entry.path;
        }
    }
}

TEST(Catalog, OneEntryPerKeyAndLabelSet) {
    // Loads of different asset types never see each other, so the type is part of the identity.
    std::map<std::tuple<std::string, std::string, std::vector<std::string>>, std::string> seen;
    for (const auto& entry : ReadCatalog()) {
        // Sorting a copy makes label order irrelevant: {"A","B"} and {"B","A"} give the same map
        // key.
        auto labels = entry.labels;
        std::sort(labels.begin(), labels.end());
        const auto [it, fresh] =
            seen.emplace(std::tuple(entry.type, entry.key, labels), entry.file);
        // On a duplicate, emplace keeps the earlier element, so it->second names the file that
        // listed the key first.
        EXPECT_TRUE(fresh) << entry.key << " in " << entry.file << " and " << it->second;
    }
}

TEST(Catalog, EveryContentLoadFindsExactlyOneText) {
    std::vector<std::pair<std::string, std::vector<std::string>>> loads = {
        {"offline-word-game-levels", {}},
        {"sudoku-levels", {}},
        {"quests", {}},
        {"glory-hall", {}},
        {"arena", {}},
        {"ChatDialogueRoutine", {}},
        {"ChatDialogueArgument", {}},
        {"ChatDialogueLooti", {}},
        {"ChatDialogueLiterary", {}},
        {"random-names", {}},
        {"gold-shop-items", {}},
        {"Normal", {"LuckySpin"}},
    };
    for (int table = 1; table <= 50; ++table) {
        loads.push_back({std::to_string(table), {"LevelOrders"}});
    }
    const auto catalog = ReadCatalog();
    for (const auto& [key, labels] : loads) {
        // Find ignores extra labels, so a load without labels also counts labelled entries of the
        // same key.
        EXPECT_EQ(content_test::Find(catalog, "text", key, labels).size(), 1u) << key;
    }
}

}  // namespace
