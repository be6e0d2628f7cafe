/*
 * Checks the shipped lists (quests, honour titles, arenas, chat lines, shop packs, spin prizes)
 * against the rules the game relies on. Most lists come through LoadContent, which finds them by
 * catalogue key and throws unless one entry matches; the quotes and the store name are read
 * straight from the resources folder. CounterFault and ShapeFault return their reason as text, so
 * a failed comparison prints what is wrong. The shape test covers types and member names, while
 * the later tests cover values and relations between records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Utf8.h"
#include "game/core/Progression.h"
#include "tests/game/content/ContentFiles.h"

namespace {

using content_test::AssetsDir;
using content_test::LoadContent;
using content_test::ReadFile;
using game::Progression;
using nlohmann::json;

// The progression counters and whether anything in the game advances them.
struct Counter {
    std::string_view key;
    // Counters that nothing advances stay in the table with false, so that CounterFault can tell
    // them from misspelt keys.
    bool advanced;
};
// Kept by hand: content that uses a counter missing from this table fails as unknown, so a new
// counter needs a row here too.
constexpr Counter kCounters[] = {
    {Progression::PLAYING_OFFLINE, true},
    {Progression::PLAYING_ONLINE, true},
    {Progression::ONLINE_BOX_GOTTEN, true},
    {Progression::INVITATION_DONE, false},
    {Progression::ARENA_1_WIN, true},
    {Progression::ARENA_1_LOSE, true},
    {Progression::ARENA_1_DONE, true},
    {Progression::ARENA_2_WIN, true},
    {Progression::ARENA_2_LOSE, true},
    {Progression::ARENA_2_DONE, true},
    {Progression::ARENA_3_WIN, true},
    {Progression::ARENA_3_LOSE, true},
    {Progression::ARENA_3_DONE, true},
    {Progression::EXTRA_WORD_FOUND, true},
    {Progression::DAILY_PLAYING_OFFLINE, true},
    {Progression::DAILY_PLAYING_ONLINE, true},
    {Progression::DAILY_ONLINE_BOX_GOTTEN, true},
    {Progression::DAILY_INVITATION_DONE, false},
    {Progression::DAILY_ARENA_1_WIN, true},
    {Progression::DAILY_ARENA_1_LOSE, true},
    {Progression::DAILY_ARENA_1_DONE, true},
    {Progression::DAILY_ARENA_2_WIN, true},
    {Progression::DAILY_ARENA_2_LOSE, true},
    {Progression::DAILY_ARENA_2_DONE, true},
    {Progression::DAILY_ARENA_3_WIN, true},
    {Progression::DAILY_ARENA_3_LOSE, true},
    {Progression::DAILY_ARENA_3_DONE, true},
    {Progression::DAILY_EXTRA_WORD_FOUND, true},
    {Progression::EXTRA_WORD_PRIZE_GOTTEN, true},
    {Progression::DAILY_EXTRA_WORD_PRIZE_GOTTEN, true},
    {Progression::OFFLINE_SUDOKU_LEVEL, true},
};

// Why a counter key cannot carry a goal, or "".
std::string CounterFault(const std::string& key) {
    const auto* counter = std::find_if(std::begin(kCounters), std::end(kCounters),
                                       [&](const Counter& c) { return key == c.key; });
    // The end check must come first, because counter is dereferenced right after it.
    if (counter == std::end(kCounters)) {
        return "\"" + key + "\" is no progression counter";
    }
    if (!counter->advanced) {
        return "nothing advances \"" + key + "\"";
    }
    return "";
}

// Matches "daily" anywhere in the key and in any case. The lambda takes unsigned char because
// std::tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
bool IsDaily(const std::string& key) {
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("daily") != std::string::npos;
}

enum class Kind { Text, Int };
struct Member {
    const char* name;
    Kind kind;
};

// Why a record does not have exactly these members, texts non-empty, or "".
std::string ShapeFault(const json& record, const std::vector<Member>& members) {
    if (!record.is_object()) {
        return "not an object";
    }
    // An equal count together with every expected name being present rules out extra members, so a
    // misspelt or left-over member is caught without listing it.
    if (record.size() != members.size()) {
        return "has " + std::to_string(record.size()) + " members";
    }
    for (const auto& m : members) {
        if (!record.contains(m.name)) {
            return std::string("no member ") + m.name;
        }
        // The record is const, and operator[] on a const JSON object must not be given a missing
        // key; the contains check above guarantees that it is there.
        const auto& value = record[m.name];
        // is_number_integer looks at the stored type, so 5.0 does not pass as an Int. An empty
        // text also ends up reported as a wrong type.
        const bool fits = m.kind == Kind::Int
                              ? value.is_number_integer()
                              : value.is_string() && !value.get<std::string>().empty();
        if (!fits) {
            return std::string("member ") + m.name + " has the wrong type";
        }
    }
    return "";
}

TEST(ContentLists, RecordsHaveTheirMembers) {
    struct Case {
        std::string key;
        std::vector<std::string> labels;
        std::vector<Member> members;
    };
    const Case cases[] = {
        {"quests",
         {},
         {{"Key", Kind::Text}, {"Title", Kind::Text}, {"Target", Kind::Int}, {"Gift", Kind::Int}}},
        {"glory-hall",
         {},
         {{"Key", Kind::Text},
          {"Title", Kind::Text},
          {"Description", Kind::Text},
          {"Target", Kind::Int},
          {"Gift", Kind::Int}}},
        {"arena",
         {},
         {{"Index", Kind::Int},
          {"Title", Kind::Text},
          {"Price", Kind::Int},
          {"TotalRound", Kind::Int},
          {"CheckPoint", Kind::Int},
          {"CheckPointPrize", Kind::Int},
          {"MaxLoseRound", Kind::Int},
          {"RoyalPrize", Kind::Int}}},
        {"gold-shop-items",
         {},
         {{"Sku", Kind::Text},
          {"Icon", Kind::Text},
          {"Title", Kind::Text},
          {"ZubEarning", Kind::Int},
          {"PriceWithDiscount", Kind::Int},
          {"DiscountPercentage", Kind::Int},
          {"PriceWithoutDiscount", Kind::Int}}},
        {"Normal", {"LuckySpin"}, {{"Type", Kind::Text}, {"Value", Kind::Int}}},
    };
    for (const auto& c : cases) {
        const auto records = LoadContent(c.key, c.labels);
        // Stops the test here, since the loop below indexes records by position.
        ASSERT_TRUE(records.is_array()) << c.key;
        EXPECT_FALSE(records.empty()) << c.key;
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Entries are reported counting from 1, so the first record of a list is "entry 1".
            EXPECT_EQ(ShapeFault(records[i], c.members), "") << c.key << " entry " << i + 1;
        }
    }
}

TEST(Quests, LaddersOnCountersTheGameAdvances) {
    const auto quests = LoadContent("quests");
    // A key may recur with different targets, forming a ladder; only the same key with the same
    // target is a duplicate. Targets 10 and 20 on one key are two rungs, a second 10 is a fault.
    std::set<std::pair<std::string, int>> rungs;
    int daily = 0;
    for (const auto& q : quests) {
        const auto key = q.at("Key").get<std::string>();
        EXPECT_EQ(CounterFault(key), "");
        // The quest rows are named "{key}_{target}" and the cloud save joins "key-progress".
        EXPECT_EQ(key.find_first_of("_-"), std::string::npos) << key;
        // The lists sort on "Daily" as written, the daily reset on "daily" in any case.
        EXPECT_EQ(IsDaily(key), key.find("Daily") != std::string::npos) << key;
        EXPECT_GT(q.at("Target").get<int>(), 0) << key;
        EXPECT_GT(q.at("Gift").get<int>(), 0) << key;
        EXPECT_TRUE(rungs.emplace(key, q.at("Target").get<int>()).second)
            << key << " " << q.at("Target");
        daily += IsDaily(key) ? 1 : 0;
    }
    // Both kinds of quest must be present: at least one daily, and, by the subtraction below, at
    // least one that is not.
    EXPECT_GT(daily, 0);
    EXPECT_GT(static_cast<int>(quests.size()) - daily, 0);
}

TEST(GloryHall, TitlesOnLastingCounters) {
    const auto titles = LoadContent("glory-hall");
    // Two separate kinds of uniqueness: a key and target pair may appear once, and a title text
    // may appear once even across different counters.
    std::set<std::pair<std::string, int>> ids;
    std::set<std::string> names;
    for (const auto& t : titles) {
        const auto key = t.at("Key").get<std::string>();
        EXPECT_EQ(CounterFault(key), "");
        EXPECT_FALSE(IsDaily(key)) << key << ": an honour title outlives the day";
        // Only the underscore is barred here, whereas quest keys may not hold a hyphen either.
        EXPECT_EQ(key.find('_'), std::string::npos) << key;
        EXPECT_GT(t.at("Target").get<int>(), 0) << key;
        EXPECT_GT(t.at("Gift").get<int>(), 0) << key;
        EXPECT_TRUE(ids.emplace(key, t.at("Target").get<int>()).second) << key;
        EXPECT_TRUE(names.insert(t.at("Title").get<std::string>()).second) << t.at("Title");
    }
}

TEST(Arena, ThreeArenasWithRunsThatCanEnd) {
    const auto arenas = LoadContent("arena");
    // The loop below indexes entries 0 to 2, so any other count has to end the test first.
    ASSERT_EQ(arenas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& a = arenas[static_cast<std::size_t>(i)];
        SCOPED_TRACE("arena " + std::to_string(i + 1));
        // Index counts from 1 and must agree with the position in the list, so reordering the
        // entries without renumbering them fails.
        EXPECT_EQ(a.at("Index").get<int>(), i + 1);
        const int rounds = a.at("TotalRound").get<int>();
        EXPECT_GE(a.at("Price").get<int>(), 1);
        EXPECT_GE(rounds, 1);
        // A checkpoint of 0 would pay its prize even for a run without a win.
        EXPECT_GE(a.at("CheckPoint").get<int>(), 1);
        // The checkpoint lies strictly before the last round: with 10 rounds it may be 1 to 9.
        EXPECT_LT(a.at("CheckPoint").get<int>(), rounds);
        EXPECT_GE(a.at("MaxLoseRound").get<int>(), 1);
        // A limit above the number of rounds could never be reached by losing, so it would not end
        // a run.
        EXPECT_LE(a.at("MaxLoseRound").get<int>(), rounds);
        EXPECT_GT(a.at("CheckPointPrize").get<int>(), 0);
        // Because the checkpoint prize is already above 0, this makes the royal prize positive as
        // well.
        EXPECT_GT(a.at("RoyalPrize").get<int>(), a.at("CheckPointPrize").get<int>());
    }
}

TEST(TextLists, HoldDistinctNonEmptyLines) {
    struct Case {
        std::string name;
        json lines;
        // The smallest acceptable number of lines, so a list cut short by accident fails even when
        // its remaining lines are fine.
        std::size_t least;
    };
    // All lists are loaded while this array is built, so one that cannot be read throws and ends
    // the test before any line is checked.
    const Case cases[] = {
        {"ChatDialogueRoutine", LoadContent("ChatDialogueRoutine"), 10},
        {"ChatDialogueArgument", LoadContent("ChatDialogueArgument"), 10},
        {"ChatDialogueLooti", LoadContent("ChatDialogueLooti"), 10},
        {"ChatDialogueLiterary", LoadContent("ChatDialogueLiterary"), 10},
        {"random-names", LoadContent("random-names"), 100},
        {"Jsons/MotivationalQuotes",
         json::parse(ReadFile(AssetsDir() / "resources/Jsons/MotivationalQuotes.json")), 10},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.lines.is_array()) << c.name;
        EXPECT_GE(c.lines.size(), c.least) << c.name;
        std::set<std::string> seen;
        for (const auto& line : c.lines) {
            ASSERT_TRUE(line.is_string()) << c.name;
            const auto text = line.get<std::string>();
            EXPECT_FALSE(text.empty()) << c.name;
            // Duplicates are compared byte for byte, so lines that differ only in spacing or
            // punctuation count as distinct.
            EXPECT_TRUE(seen.insert(text).second) << c.name << ": " << text;
            // The chat relay marks its lines with these; a template line must not hold them.
            EXPECT_EQ(text.find("[text]"), std::string::npos) << c.name;
            EXPECT_EQ(text.find("[emoji]"), std::string::npos) << c.name;
        }
    }
}

TEST(GoldShop, PacksAddUpAndTheirIconsExist) {
    const auto catalog = content_test::ReadCatalog();
    std::set<std::string> skus;
    for (const auto& pack : LoadContent("gold-shop-items")) {
        const auto sku = pack.at("Sku").get<std::string>();
        EXPECT_TRUE(skus.insert(sku).second) << sku;
        const int discount = pack.at("DiscountPercentage").get<int>();
        EXPECT_GE(discount, 0) << sku;
        // A discount of 100 would make the expected price below 0.
        EXPECT_LT(discount, 100) << sku;
        // The discounted price is rounded down by the integer division: 999 at 15 percent is 999 *
        // 85 = 84915, and divided by 100 gives 849. Multiplying before dividing matters, since 85
        // / 100 alone would be 0.
        EXPECT_EQ(pack.at("PriceWithDiscount").get<long>(),
                  pack.at("PriceWithoutDiscount").get<long>() * (100 - discount) / 100)
            << sku;
        EXPECT_GT(pack.at("ZubEarning").get<int>(), 0) << sku;
        const auto icon = pack.at("Icon").get<std::string>();
        // The icon has to be a sprite entry carrying both labels, found exactly once. A missing
        // icon gives 0 and an ambiguous one gives 2 or more.
        EXPECT_EQ(content_test::Find(catalog, "sprite", icon, {"FirstCurrencyShop", "Icon"}).size(),
                  1u)
            << icon;
    }
}

TEST(LuckySpin, EverySectorPaysSomething) {
    const auto prizes = LoadContent("Normal", {"LuckySpin"});
    // Without this an empty list would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(prizes.empty());
    EXPECT_LE(prizes.size(), 360u);  // each sector needs at least a degree
    for (const auto& prize : prizes) {
        // Gold is the one prize type accepted, so adding another kind of prize to the content
        // means changing this test too.
        EXPECT_EQ(prize.at("Type"), "Gold");
        EXPECT_GT(prize.at("Value").get<int>(), 0);
    }
}

TEST(Resources, StoreNameIsThisBuildsStore) {
    // ReadFile returns the bytes untouched, so a trailing newline or space in the file fails the
    // comparison.
    EXPECT_EQ(ReadFile(AssetsDir() / "resources/store.txt"), "myket");
}

// Every string anywhere inside a JSON value.
void CollectTexts(const json& value, std::vector<std::string>& out) {
    if (value.is_string()) {
        out.push_back(value.get<std::string>());
    } else if (value.is_structured()) {
        // Covers arrays and objects alike. Iterating a JSON object yields its values, so member
        // names are not collected, and numbers, booleans and nulls are passed over.
        for (const auto& item : value) {
            CollectTexts(item, out);
        }
    }
}

TEST(ContentTexts, UsePersianLetterForms) {
    const json assets[] = {
        LoadContent("quests"),
        LoadContent("glory-hall"),
        LoadContent("arena"),
        LoadContent("gold-shop-items"),
        LoadContent("ChatDialogueRoutine"),
        LoadContent("ChatDialogueArgument"),
        LoadContent("ChatDialogueLooti"),
        LoadContent("ChatDialogueLiterary"),
        LoadContent("random-names"),
        json::parse(ReadFile(AssetsDir() / "resources/Jsons/MotivationalQuotes.json")),
    };
    for (const auto& asset : assets) {
        std::vector<std::string> texts;
        CollectTexts(asset, texts);
        for (const auto& text : texts) {
            // Validity comes first and stops the test, so only well-formed text reaches DecodeUtf8
            // below.
            ASSERT_TRUE(engine::IsValidUtf8(text)) << text;
            // The search runs on decoded code points, where each letter is one unit; find_first_of
            // on raw UTF-8 would match single bytes shared with other letters. U+064A and U+0643
            // are the Arabic yeh and kaf, whose Persian forms are U+06CC and U+06A9.
            EXPECT_EQ(engine::DecodeUtf8(text).find_first_of(U"\u064A\u0643"), std::u32string::npos)
                << text << ": Arabic yeh or kaf";
        }
    }
}

}  // namespace
