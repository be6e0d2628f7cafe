/*
 * Checks how server data is decoded: Base64 text, session tokens and the stored records that
 * arrive as JSON. Token builds the session tokens for the tests, while the records are parsed from
 * literals and passed to each type's FromJson. Good input is compared field by field. Input of the
 * wrong shape must throw a ReplyError and also leave a log line, so each bad case gets a
 * LogCapture of its own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/game_server/ApiErrors.h"
#include "game/game_server/ApiTypes.h"
#include "game/game_server/Base64.h"
#include "game/game_server/ServerRecords.h"

namespace game {
namespace {

using nlohmann::json;

// Builds a token of three parts separated by dots, with the payload in the middle. JWTs use the
// URL form of Base64, so + and / are swapped for - and _ and the padding is cut off. The last part
// is no real signature.
std::string Token(const std::string& payload) {
    std::string encoded = Base64Encode(payload);
    for (char& c : encoded) {
        if (c == '+')
            c = '-';
        if (c == '/')
            c = '_';
    }
    while (!encoded.empty() && encoded.back() == '=')
        encoded.pop_back();
    return "e30." + encoded + ".signature";
}

TEST(Base64, RoundTripsBytesInBothAlphabets) {
    for (const std::string& bytes :
         {std::string(""), std::string("3"), std::string("\"[text]سلام\""),
          std::string("\xff\xfe\xfd", 3)}) {
        EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
    }
    // One byte gives two characters and two pads: "3" is 00110011, which splits into 001100 (M)
    // and 110000 (w).
    EXPECT_EQ(Base64Encode("3"), "Mw==");
    EXPECT_EQ(Base64Encode("defaultkey:"), "ZGVmYXVsdGtleTo=");
    // The URL alphabet without padding: - is 62, _ is 63 and 8 is 60, whose bits join to FB FF
    // with two zero bits left over.
    EXPECT_EQ(Base64Decode("-_8"), std::string("\xfb\xff", 2));
    // The $ belongs to neither alphabet, and a lone character holds only 6 bits, too few for a
    // byte; both give no value instead of a partial result.
    EXPECT_FALSE(Base64Decode("a$b=").has_value());
    EXPECT_FALSE(Base64Decode("a").has_value());
}

TEST(ApiSession, TheTokenNamesTheAccount) {
    const ApiSession session = ApiSession::FromToken(
        Token(
            R"({"uid":"99ff5de0-eecd-4ec0-83e6-9f8a0c510687","usn":"rgJXhIKooQ","exp":1798400683})"),
        "refresh", true);
    EXPECT_EQ(session.userId, "99ff5de0-eecd-4ec0-83e6-9f8a0c510687");
    EXPECT_EQ(session.username, "rgJXhIKooQ");
    EXPECT_EQ(session.expiresAt, 1798400683);
    // This flag comes from the argument, not from the token.
    EXPECT_TRUE(session.created);
}

TEST(ApiSession, AnUnreadableTokenIsAReplyErrorWithALogLine) {
    // In order: no dots at all, a middle part that is not Base64, a payload that is not an object,
    // a missing uid, an exp that is text, and an empty uid.
    for (const std::string& token :
         {std::string("not-a-jwt"), std::string("a.$$$.c"), Token("[1,2]"),
          Token(R"({"usn":"x","exp":1})"), Token(R"({"uid":"u","usn":"x","exp":"soon"})"),
          Token(R"({"uid":"","usn":"x","exp":1})")}) {
        // Created anew in each round, so a line logged for an earlier token cannot satisfy the
        // check for this one.
        engine::LogCapture log;
        EXPECT_THROW(ApiSession::FromToken(token, "", false), ReplyError) << token;
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "session token")) << token;
    }
}

// An empty Lua table can be encoded as {} where a list is meant, so {} must read as an empty list.
// Missing fields are accepted too, as zero or as unset depending on the field.
TEST(ServerRecords, ReadAsStoredWithTheLuaEmptyListAccepted) {
    const ForceUpdate force =
        ForceUpdate::FromJson(json::parse(R"({"LastVersion":"1.0.0","VersionsToUpdate":{}})"));
    EXPECT_TRUE(force.VersionsToUpdate.empty());
    EXPECT_EQ(force.LastVersion, "1.0.0");

    const ShopDto shop = ShopDto::FromJson(json::parse(
        R"({"Items":[{"Sku":"coins300","Title":"300 پیوژ","Icon":"CoinPack1","PriceWithoutDiscount":12000,
            "DiscountPercentage":0,"PriceWithDiscount":12000,"ZubEarning":300,"Extra":1},{"Sku":"bare"}]})"));
    ASSERT_TRUE(shop.Items.has_value());
    ASSERT_EQ(shop.Items->size(), 2u);
    EXPECT_EQ((*shop.Items)[0].Title, "300 پیوژ");
    EXPECT_EQ((*shop.Items)[0].ZubEarning, 300);
    // The second item has only a Sku, so its price falls back to 0.
    EXPECT_EQ((*shop.Items)[1].PriceWithDiscount, 0);
    // A missing Items stays unset, which keeps it distinct from a shop with an empty list.
    EXPECT_FALSE(ShopDto::FromJson(json::object()).Items.has_value());

    EXPECT_EQ(AdminMessagesDto::FromJson(json::parse(R"({"Messages":{}})")).Messages,
              std::vector<std::string>{});
    EXPECT_EQ(TopOneStorageObjectDto::FromJson(json::parse(R"({"Id":"abc"})")).Id, "abc");

    const UserProfilesDto profiles = UserProfilesDto::FromJson(json::parse(
        R"({"Users":[{"UserId":"a","Nickname":"علی","OfflineLevel":12,"OwnedAvatar":"Male_Modern_1",
            "SelectedGloryHall":{"Id":"Hero","Target":5}},{"UserId":"b"}]})"));
    ASSERT_EQ(profiles.Users.size(), 2u);
    EXPECT_EQ(profiles.Users[0].Nickname, "علی");
    ASSERT_TRUE(profiles.Users[0].SelectedGloryHall.has_value());
    EXPECT_EQ(profiles.Users[0].SelectedGloryHall->Target, 5);
    // User b has only an id; optional fields must stay unset instead of turning into empty values.
    EXPECT_FALSE(profiles.Users[1].Nickname.has_value());
    EXPECT_FALSE(profiles.Users[1].SelectedGloryHall.has_value());
    EXPECT_TRUE(UserProfilesDto::FromJson(json::parse(R"({"Users":{}})")).Users.empty());
    // In the other direction an empty list must be written as [] and not as {}.
    EXPECT_EQ(UserProfilesDto::RequestFor({}), R"({"user_ids":[]})");
}

TEST(ServerRecords, WrongShapesAreReplyErrorsWithALogLine) {
    // Returns a closure so that the parsing runs later, inside EXPECT_THROW. It captures only the
    // pointer, which is enough because string literals last for the whole program.
    const auto force = [](const char* text) {
        return [text] { ForceUpdate::FromJson(json::parse(text)); };
    };
    // Each text is valid JSON and only its shape is wrong: a field is missing, has another type or
    // is out of range. For instance, 9999999999 is above 2147483647 and must be refused, not cut
    // down to fit.
    const std::vector<std::function<void()>> cases = {
        force(R"({"LastVersion":"1.0"})"),
        force(R"({"VersionsToUpdate":[]})"),
        force(R"({"VersionsToUpdate":"1.0","LastVersion":"1.0"})"),
        force(R"({"VersionsToUpdate":[1],"LastVersion":"1.0"})"),
        force(R"([])"),
        [] { ShopDto::FromJson(json::parse(R"({"Items":[{"ZubEarning":"many"}]})")); },
        [] { ShopDto::FromJson(json::parse(R"({"Items":[{"ZubEarning":9999999999}]})")); },
        [] { AdminMessagesDto::FromJson(json::parse(R"({"Messages":[{"text":"x"}]})")); },
        [] { UserProfilesDto::FromJson(json::parse(R"({"Users":[{"Nickname":"no id"}]})")); },
        [] {
            // SelectedGloryHall may be absent, but when present it must be an object, so a 7 is an
            // error and not treated as unset.
            UserProfilesDto::FromJson(
                json::parse(R"({"Users":[{"UserId":"a","SelectedGloryHall":7}]})"));
        },
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        engine::LogCapture log;
        EXPECT_THROW(cases[i](), ReplyError) << "case " << i;
        // The wording differs between the cases, so it is enough that something was logged.
        EXPECT_FALSE(log.Lines().empty()) << "case " << i;
    }
}

}  // namespace
}  // namespace game
