/*
 * Checks PlayerPrefs as a typed key-value store, first in memory and then with a file behind it. A
 * store made without a path can still be saved, which suits the tests of types and changes. With a
 * path, values are loaded by the constructor and written by Save or, if changes are left, when the
 * object goes. Reload tests therefore open a second store on the same file and read from that.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {
using engine::testing::TempFolder;

enum class Kind { Int, Float, String };

void Write(PlayerPrefs& prefs, Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Int:
            prefs.SetInt(key, 7);
            break;
        case Kind::Float:
            prefs.SetFloat(key, 2.5f);
            break;
        case Kind::String:
            prefs.SetString(key, "hello");
            break;
    }
}

// Each read with a default that differs from what Write stores.
struct Reads {
    std::int32_t i;
    float f;
    std::string s;
};
// A getter for another type than the stored one gives its default, so at most one of the three
// fields shows a stored value.
Reads Read(const PlayerPrefs& prefs, const std::string& key) {
    return {prefs.GetInt(key, -1), prefs.GetFloat(key, -1.0f), prefs.GetString(key, "default")};
}

TEST(PlayerPrefsTest, AKeyHoldsOneTypeAndTheLastWriteDecidesIt) {
    struct Case {
        std::vector<Kind> writes;
        std::int32_t i;
        float f;
        const char* s;
    };
    // A later write of another type replaces the value and is not kept beside it. After Int and
    // then String, GetInt gives -1 and no longer 7.
    const Case cases[] = {
        {{}, -1, -1.0f, "default"},
        {{Kind::Int}, 7, -1.0f, "default"},
        {{Kind::Float}, -1, 2.5f, "default"},
        {{Kind::String}, -1, -1.0f, "hello"},
        {{Kind::Int, Kind::String}, -1, -1.0f, "hello"},
        {{Kind::String, Kind::Float}, -1, 2.5f, "default"},
        {{Kind::Float, Kind::Int}, 7, -1.0f, "default"},
    };
    for (const auto& c : cases) {
        PlayerPrefs prefs;
        for (const Kind k : c.writes)
            Write(prefs, k, "key");
        const Reads r = Read(prefs, "key");
        EXPECT_EQ(r.i, c.i);
        EXPECT_EQ(r.f, c.f);
        EXPECT_EQ(r.s, c.s);
        EXPECT_EQ(prefs.HasKey("key"), !c.writes.empty());
    }
}

TEST(PlayerPrefsTest, ReadIntTakesWhatAnyStoredTypeCanBeWithinItsBounds) {
    // ReadInt converts where GetInt would give its default, and brings the result within the
    // bounds: 700 becomes 100 and -7 becomes 0. A number too large for any integer type, such as
    // 1e20, is still clamped. A fraction, trailing space or hexadecimal text gives nothing, so no
    // value is rounded or half read. The long negative text is one below the 64-bit minimum and
    // still clamps to 0.
    const struct Case {
        PlayerPrefs::Value stored;
        std::optional<std::int32_t> read;  // within 0..100
    } cases[] = {
        {7, 7},
        {-7, 0},
        {700, 100},
        {3.0f, 3},
        {1e20f, 100},
        {-1e20f, 0},
        {2.5f, std::nullopt},
        {std::string("42"), 42},
        {std::string("-9223372036854775809"), 0},
        {std::string("42 "), std::nullopt},
        {std::string("0x2a"), std::nullopt},
    };
    for (const Case& c : cases) {
        // Names the case by its index when a check fails, as the cases have no name of their own.
        SCOPED_TRACE(&c - cases);
        PlayerPrefs prefs;
        prefs.Set("k", c.stored);
        EXPECT_EQ(prefs.ReadInt("k", 0, 100), c.read);
        EXPECT_EQ(prefs.AllValues().at("k"), c.stored);  // reading changes nothing
    }
    PlayerPrefs prefs;
    EXPECT_EQ(prefs.ReadInt("missing"), std::nullopt);
}

TEST(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs prefs;
    prefs.SetInt("a", 1);
    prefs.SetString("b", "x");
    prefs.DeleteKey("a");
    // Deleting a key that is not there is allowed and does nothing.
    prefs.DeleteKey("never there");
    EXPECT_FALSE(prefs.HasKey("a"));
    // Without a given default, a missing key reads as 0, or as an empty string further down.
    EXPECT_EQ(prefs.GetInt("a"), 0);
    EXPECT_TRUE(prefs.HasKey("b"));
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.AllValues().empty());
    EXPECT_EQ(prefs.GetString("b"), "");
}

TEST(PlayerPrefsTest, OnlyRealChangesAreUnsaved) {
    PlayerPrefs prefs;
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    // There is no file here, yet Save succeeds, counts and clears the unsaved mark.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.SaveCount(), 1);
    // Writing the value already stored and deleting a missing key leave nothing to save.
    prefs.SetInt("a", 1);
    prefs.DeleteKey("missing");
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    prefs.SetFloat("a", 1.0f);  // same number, other type: a change
    EXPECT_TRUE(prefs.HasUnsavedChanges());
}

TEST(PlayerPrefsTest, UnstorableValuesAreRefusedOrMended) {
    const LogCapture log;
    PlayerPrefs prefs;
    prefs.SetFloat("f", 1.5f);
    // Neither value is finite, so both are refused and the earlier 1.5 stays.
    prefs.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetFloat("f"), 1.5f);
    prefs.SetString("s", "ok\xff\xfe!");
    // Each of the two bad bytes has become U+FFFD, which is the three bytes ef bf bd.
    EXPECT_EQ(prefs.GetString("s"), "ok\xef\xbf\xbd\xef\xbf\xbd!");
    // A bad key is refused, not mended as a value is: a mended key could no longer be found under
    // the name the caller used. Only "f" and "s" remain.
    prefs.SetInt("bad\xc0key", 1);
    EXPECT_EQ(prefs.AllValues().size(), 2u);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "not finite"));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "not UTF-8"));
}

TEST(PlayerPrefsTest, ValuesSurviveAReloadExactly) {
    const TempFolder folder;
    const auto file = folder.path() / PlayerPrefs::kFileName;
    {
        PlayerPrefs prefs(file);
        prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
        prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
        // These floats need enough digits in the file to come back as the same bits; the smallest
        // one would turn into zero with a few fixed decimals.
        prefs.SetFloat("tenth", 0.1f);
        prefs.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        prefs.SetFloat("big", -std::numeric_limits<float>::max());
        prefs.SetString("nickname", "بازیکن \"یک\"\n\\");
        // The empty string is a key like the others.
        prefs.SetString("", "empty key");
        prefs.SetString("with \"quotes\"", "");
        ASSERT_TRUE(prefs.Save());
    }
    const PlayerPrefs again(file);
    EXPECT_EQ(again.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(again.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(again.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(again.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(again.GetFloat("big"), -std::numeric_limits<float>::max());
    EXPECT_EQ(again.GetString("nickname"), "بازیکن \"یک\"\n\\");
    EXPECT_EQ(again.GetString(""), "empty key");
    EXPECT_TRUE(again.HasKey("with \"quotes\""));
    EXPECT_EQ(again.AllValues().size(), 8u);
    // Loading must not count as a change, or merely opening the store would cause a write.
    EXPECT_FALSE(again.HasUnsavedChanges());
}

TEST(PlayerPrefsTest, UnsavedChangesAreSavedWhenTheStoreGoes) {
    const TempFolder folder;
    const auto file = folder.path() / PlayerPrefs::kFileName;
    { PlayerPrefs(file).SetInt("zub", 1000); }
    // The store above was a temporary that ended with its statement, without a call to Save, so
    // its destructor has done the writing.
    EXPECT_EQ(PlayerPrefs(file).GetInt("zub"), 1000);
}

TEST(PlayerPrefsTest, AFailedSaveKeepsTheChangesAndTriesAgain) {
    const TempFolder folder;
    // The folder "later" does not exist yet, which makes each save fail until it is created below.
    const auto file = folder.path() / "later" / PlayerPrefs::kFileName;
    const LogCapture log;
    PlayerPrefs prefs(file);
    prefs.SetInt("zub", 5);
    EXPECT_FALSE(prefs.Save());
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    int errors = 0;
    for (const auto& line : log.Lines())
        errors += line.level == LogLevel::Error ? 1 : 0;
    // The second failure in a row adds no line, so a game that saves often does not fill the log.
    EXPECT_EQ(errors, 1) << "one line for a run of failures";

    std::filesystem::create_directories(file.parent_path());
    // The same store saves the change it kept, with no need to set the value again.
    EXPECT_TRUE(prefs.Save());
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs(file).GetInt("zub"), 5);
}

}  // namespace
}  // namespace engine
