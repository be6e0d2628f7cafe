/*
 * Checks the save in both directions: the JSON that is written, the object read back from it, and
 * the refusal of damaged input. Catalog() gives the names and limits that reading checks against,
 * and Whole() is a filled save that fits them. The two must be changed together, since a refusal
 * case spoils one thing in an otherwise acceptable save and expects the message to name just that.
 * Stored() carries an object through text into the form that FromJson receives.
 */
#include "game/core/server/ServerDto.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

using nlohmann::json;

// These values set the limits quoted in the messages: 50 level orders allow LevelOrder 1 to 50,
// and 3 arenas allow Index 1 to 3 and at most three entries.
SnapshotCatalog Catalog() {
    SnapshotCatalog catalog;
    catalog.avatars = {"Male_Modern_1", "Female_Modern_5", "Female_Classic_3"};
    // A title is known by its key and target together, so PlayingOffline with 21 instead of 20 is
    // refused although the key exists.
    catalog.titles = {{"PlayingOffline", 20}, {"Arena1Win", 5}};
    catalog.quests = {"PlayingOffline", "Arena1Win", "PlayingOnline"};
    catalog.levelOrders = 50;
    catalog.arenas = 3;
    return catalog;
}

// Arena2Done, Arena3Done, Arena2Lose and IsUsedTelegram keep their defaults, so the round trip
// also covers members that were never set.
ServerDto Whole() {
    ServerDto dto;
    dto.Zub = 1520;
    dto.Gem = 7;
    dto.OfflineWord = 42;
    dto.OfflineSudoku = 3;
    dto.OnlineBox = 1;
    dto.OnlinePlay = 9;
    dto.Arena1Done = 1;
    dto.Arena1Win = 5;
    dto.Arena2Win = 2;
    dto.Arena3Win = 1;
    dto.Arena1Lose = 4;
    dto.Arena3Lose = 6;
    // Has to stay within 1 to 50, because zero is refused here, unlike for the counters.
    dto.LevelOrder = 17;
    dto.BoughtAvatars = std::vector<std::string>{"Male_Modern_1", "Female_Classic_3"};
    dto.OwnedAvatar = "Female_Classic_3";
    // Letters outside ASCII and double quotes make the round trip depend on correct UTF-8 and
    // escaping.
    dto.NickName = "مریم \"گل\"";
    dto.IsUsedInstagram = true;
    dto.IsUsedRubika = true;
    // This is a text that itself holds a JSON list; each cell in it must lie in 1 to 255.
    dto.WordGameProgress = "[1,2,3,7]";
    dto.GloryHalls = std::vector<GloryHallDto>{{"PlayingOffline", 20, "Selected"},
                                               {"Arena1Win", 5, "Available"}};
    // Each entry joins a quest key and its count with a dash, and the key must be among the
    // catalog's quests.
    dto.QuestProgression = std::vector<std::string>{"Arena1Win-3", "PlayingOnline-12"};
    dto.IsRatedApp = true;
    // Holds Index, WinRate, LoseRate and IsActive in that order. An arena may appear once only.
    dto.CurrentArenaProgressions =
        std::vector<CurrentArenaProgression>{{1, 5, 4, true}, {2, 0, 0, false}, {3, 1, 2, false}};
    return dto;
}

// The form as the server gives it back: members by name, in no particular order.
json Stored(const ServerDto& dto) {
    // The plain json type sorts its members by name, so the order that ToJson produced is lost and
    // reading cannot depend on it.
    return json::parse(dto.ToJson().dump());
}

TEST(ServerDtoTest, TheJsonFormHasEveryMemberInOrderAndNullsForWhatIsAbsent) {
    const std::vector<std::string> order = {"Zub",
                                            "Gem",
                                            "OfflineWord",
                                            "OfflineSudoku",
                                            "OnlineBox",
                                            "OnlinePlay",
                                            "Arena1Done",
                                            "Arena2Done",
                                            "Arena3Done",
                                            "Arena1Win",
                                            "Arena2Win",
                                            "Arena3Win",
                                            "Arena1Lose",
                                            "Arena2Lose",
                                            "Arena3Lose",
                                            "LevelOrder",
                                            "BoughtAvatars",
                                            "OwnedAvatar",
                                            "NickName",
                                            "IsUsedInstagram",
                                            "IsUsedTelegram",
                                            "IsUsedRubika",
                                            "WordGameProgress",
                                            "GloryHalls",
                                            "QuestProgression",
                                            "IsRatedApp",
                                            "CurrentArenaProgressions"};
    // The ordered type keeps the order of insertion; plain json would sort the names and the
    // comparison below would fail. The value needs a name because items() refers to it for as long
    // as the loop runs.
    const nlohmann::ordered_json whole = Whole().ToJson();
    std::vector<std::string> members;
    for (const auto& [name, value] : whole.items())
        members.push_back(name);
    EXPECT_EQ(members, order);

    const std::string text = Whole().ToJson().dump();
    // The member list above sees only the top level, so the order inside nested objects is checked
    // on the text.
    EXPECT_NE(text.find(R"("GloryHalls":[{"Id":"PlayingOffline","Target":20,"Status":"Selected"})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"Index":1,"WinRate":5,"LoseRate":4,"IsActive":true})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("Zub":1520,"Gem":7,)"), std::string::npos) << text;

    // Absent values must be written as null, not left out, since reading refuses a save with a
    // missing member. The at() call throws if a member is not there.
    const auto empty = ServerDto{}.ToJson();
    for (const char* member : {"BoughtAvatars", "OwnedAvatar", "NickName", "WordGameProgress",
                               "GloryHalls", "QuestProgression", "CurrentArenaProgressions"})
        EXPECT_TRUE(empty.at(member).is_null()) << member;
    EXPECT_EQ(empty.at("IsRatedApp"), false);
}

TEST(ServerDtoTest, WhatTheUploadWritesReadsBackTheSame) {
    EXPECT_EQ(ServerDto::FromJson(Stored(Whole()), Catalog()), Whole());

    // Absent texts and lists, no avatar chosen, no interrupted level, members of a later form.
    ServerDto sparse = Whole();
    // These are written as null and must come back as absent, not as empty texts or lists.
    sparse.BoughtAvatars.reset();
    sparse.NickName.reset();
    sparse.GloryHalls.reset();
    sparse.QuestProgression.reset();
    sparse.CurrentArenaProgressions.reset();
    sparse.OwnedAvatar = "";
    sparse.WordGameProgress = "";
    json stored = Stored(sparse);
    // An unknown member must be ignored, so the result still equals the object that was written.
    stored["SomethingNew"] = {1, 2};
    EXPECT_EQ(ServerDto::FromJson(stored, Catalog()), sparse);

    // Splits "Arena1Win-3" into the key Arena1Win and the number 3; QuestEntry below does the
    // reverse.
    EXPECT_EQ(Whole().QuestPairs(),
              (std::vector<std::pair<std::string, int>>{{"Arena1Win", 3}, {"PlayingOnline", 12}}));
    EXPECT_EQ(ServerDto::QuestEntry("PlayingOnline", 12), "PlayingOnline-12");
}

TEST(ServerDtoTest, ASaveThatIsNotWholeAndSoundIsRefusedWithTheMemberNamed) {
    struct Case {
        const char* name;
        // Changes the parsed save in place, so one member can be given a wrong type, an outside
        // value or no value at all.
        std::function<void(json&)> spoil;
        // A fragment to look for in the error text, often just its beginning. Errors inside lists
        // carry the zero-based position, as in BoughtAvatars[1].
        const char* message;
    };
    // Several cases sit one step past a limit: level order 0 and 51 for 1 to 50, 257 avatars for
    // 256, arena 4 for 1 to 3. The largest unsigned 64-bit value must be reported as outside the
    // range and not wrap to a negative number. An oversized quest count gets the same message as a
    // malformed entry. The fourth arena entry copies the first, so its message shows that the
    // length is checked before repeats.
    const Case cases[] = {
        {"not an object", [](json& s) { s = json::array(); }, "not a JSON object"},
        {"missing member", [](json& s) { s.erase("Gem"); }, "Gem is missing"},
        {"negative currency", [](json& s) { s["Zub"] = -1; }, "Zub is outside 0 to 10000000"},
        {"absurd currency", [](json& s) { s["Gem"] = 2147483647; }, "Gem is outside"},
        {"past 64 bits", [](json& s) { s["Zub"] = 18446744073709551615ull; }, "Zub is outside"},
        {"fraction", [](json& s) { s["OnlinePlay"] = 1.5; }, "OnlinePlay is not a whole number"},
        {"number as text", [](json& s) { s["Arena2Win"] = "3"; }, "Arena2Win is not a whole"},
        {"negative counter", [](json& s) { s["Arena3Lose"] = -4; }, "Arena3Lose is outside"},
        {"counter too high", [](json& s) { s["OfflineWord"] = 1000001; }, "OfflineWord is outside"},
        {"no level order", [](json& s) { s["LevelOrder"] = 0; }, "LevelOrder is outside 1 to 50"},
        {"level order past tables", [](json& s) { s["LevelOrder"] = 51; }, "LevelOrder"},
        {"flag as number", [](json& s) { s["IsUsedTelegram"] = 1; }, "IsUsedTelegram is not true"},
        {"null flag", [](json& s) { s["IsRatedApp"] = nullptr; }, "IsRatedApp is not true"},
        {"avatars not a list", [](json& s) { s["BoughtAvatars"] = "Male_Modern_1"; },
         "BoughtAvatars is not a list"},
        {"unknown avatar", [](json& s) { s["BoughtAvatars"][1] = "Robot_9"; },
         "BoughtAvatars[1] names no avatar"},
        {"avatar as path", [](json& s) { s["OwnedAvatar"] = "../../etc/passwd"; },
         "OwnedAvatar names no avatar"},
        {"avatar as number", [](json& s) { s["OwnedAvatar"] = 3; }, "OwnedAvatar is not a text"},
        {"too many avatars",
         [](json& s) { s["BoughtAvatars"] = std::vector<std::string>(257, "Male_Modern_1"); },
         "BoughtAvatars has more than 256 entries"},
        {"long nickname", [](json& s) { s["NickName"] = std::string(65, 'a'); },
         "NickName is too long"},
        {"broken UTF-8", [](json& s) { s["NickName"] = std::string("\xC3\x28"); },
         "NickName is not valid UTF-8"},
        {"progress not cells", [](json& s) { s["WordGameProgress"] = "{\"a\":1}"; },
         "WordGameProgress is not a list of revealed cells"},
        {"progress cell zero", [](json& s) { s["WordGameProgress"] = "[1,0]"; },
         "WordGameProgress cell 1 is outside 1 to 255"},
        {"progress not JSON", [](json& s) { s["WordGameProgress"] = "[1,"; },
         "WordGameProgress is not a list"},
        {"unknown title", [](json& s) { s["GloryHalls"][0]["Target"] = 21; },
         "GloryHalls[0] names no honour title"},
        {"title state", [](json& s) { s["GloryHalls"][1]["Status"] = "Stolen"; },
         "GloryHalls[1].Status is not a title state"},
        {"title without target", [](json& s) { s["GloryHalls"][0].erase("Target"); },
         "GloryHalls[0].Target is missing"},
        {"title not an object", [](json& s) { s["GloryHalls"][0] = "PlayingOffline"; },
         "GloryHalls[0] is not an honour title"},
        {"negative quest", [](json& s) { s["QuestProgression"][0] = "Arena1Win--5"; },
         "QuestProgression[0] is not a quest key and a count"},
        {"quest without count", [](json& s) { s["QuestProgression"][0] = "Arena1Win"; },
         "QuestProgression[0] is not a quest key"},
        {"unknown quest", [](json& s) { s["QuestProgression"][1] = "DailyPlayingOnline-2"; },
         "QuestProgression[1] names no quest"},
        {"quest count too high", [](json& s) { s["QuestProgression"][0] = "Arena1Win-999999999"; },
         "QuestProgression[0] is not a quest key and a count"},
        {"arena out of range", [](json& s) { s["CurrentArenaProgressions"][2]["Index"] = 4; },
         "CurrentArenaProgressions[2].Index is outside 1 to 3"},
        {"arena twice", [](json& s) { s["CurrentArenaProgressions"][2]["Index"] = 1; },
         "holds arena 1 twice"},
        {"too many arenas",
         [](json& s) { s["CurrentArenaProgressions"].push_back(s["CurrentArenaProgressions"][0]); },
         "CurrentArenaProgressions has more than 3 entries"},
        {"negative run", [](json& s) { s["CurrentArenaProgressions"][0]["LoseRate"] = -1; },
         "CurrentArenaProgressions[0].LoseRate is outside"},
    };
    for (const Case& c : cases) {
        // Adds the case name to a failure, which would otherwise not tell which entry of the table
        // it came from.
        SCOPED_TRACE(c.name);
        // A fresh copy each time, so the damage of one case does not reach the next.
        json stored = Stored(Whole());
        // Applied after the conversion to text and back, because dumping a string with broken
        // UTF-8 would itself throw.
        c.spoil(stored);
        try {
            ServerDto::FromJson(stored, Catalog());
            // Records the failure without leaving the loop, so the remaining cases still run. An
            // exception of another type is not caught below and ends the test.
            ADD_FAILURE() << "accepted";
        } catch (const InvalidSnapshot& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
