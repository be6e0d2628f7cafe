/*
 * Checks the messages two players exchange in a match, from the data that is sent to the event
 * that is read back. The builders put a JSON value in base64 under an op code, "1" for progress
 * and "2" for chat; Read undoes this and either returns a message or throws MatchMessageError with
 * the reason.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "game/game_server/Base64.h"
#include "game/game_server/MatchMessage.h"

namespace game {
namespace {

using nlohmann::json;

// A match_data event as the server relays it.
json Relayed(const json& opCode, const json& data, const std::string& sender = "opponent") {
    json event = {{"match_id", "m1."},
                  {"presence", {{"user_id", sender}, {"session_id", "s"}, {"username", "u"}}},
                  {"op_code", opCode},
                  {"reliable", true}};
    // Null leaves the member out altogether, which is how the empty payload below is made.
    if (!data.is_null())
        event["data"] = data;
    return event;
}

json Without(json event, const char* member) {
    event.erase(member);
    return event;
}

json Payload(const std::string& bytes) {
    return Base64Encode(bytes);
}

TEST(MatchMessage, WhatIsSentReadsBackTheSame) {
    // The count 3 becomes the JSON text 3, a single byte, which is "Mw==" in base64.
    const json progress = MatchMessage::ProgressData("m1.", 3);
    EXPECT_EQ(progress,
              (json{{"match_id", "m1."}, {"op_code", "1"}, {"data", "Mw=="}, {"reliable", true}}));

    const std::string line = "[text]سلام \"دوست\" \\ من";
    const json chat = MatchMessage::ChatData("m1.", line);
    EXPECT_EQ(chat["op_code"], "2");
    const MatchMessage read = MatchMessage::Read(Relayed(chat["op_code"], chat["data"]));
    EXPECT_EQ(read.kind, MatchMessage::Kind::Chat);
    EXPECT_EQ(read.chat, line);
    EXPECT_EQ(read.senderId, "opponent");
    EXPECT_EQ(read.matchId, "m1.");

    const MatchMessage count = MatchMessage::Read(Relayed("1", progress["data"]));
    EXPECT_EQ(count.kind, MatchMessage::Kind::Progress);
    EXPECT_EQ(count.progress, 3);
}

TEST(MatchMessage, NumbersAreTakenAsSentForTheReceiverToJudge) {
    struct Case {
        json opCode;
        std::string payload;
        int progress;
    };
    // The op code may come as text or as a number. Negative counts and both ends of the 32-bit
    // range pass, so whoever uses the progress has to check its range.
    const Case cases[] = {
        {"1", "0", 0},
        {1, "7", 7},
        {"1", "-4", -4},
        {"1", "2147483647", 2147483647},
        {"1", "-2147483648", -2147483648},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchMessage::Read(Relayed(c.opCode, Payload(c.payload))).progress, c.progress)
            << c.payload;
    }
}

TEST(MatchMessage, AnythingElseIsRefusedWithItsReason) {
    // With its two quotes this makes 2050 bytes, over the limit of 2048.
    const std::string tooLong(MatchMessage::kMaxPayloadBytes, 'a');
    struct Case {
        const char* what;
        json event;
        const char* reason;
    };
    // The numbers past the range would look harmless if cut to 32 bits: 4294967296 would become 0
    // and 18446744073709551615 would become -1. "3 apples" begins with a valid number, but the
    // whole payload has to be JSON.
    const Case cases[] = {
        {"another op code", Relayed("3", Payload("1")), "op code 3"},
        {"a negative op code", Relayed("-1", Payload("1")), "op code -1"},
        {"an op code that is no number", Relayed("one", Payload("1")), "op code is not"},
        {"no op code", Without(Relayed("1", Payload("1")), "op_code"), "no op code"},
        {"no sender", json{{"match_id", "m1."}, {"op_code", "1"}, {"data", "Mw=="}}, "no sender"},
        {"no match id", json{{"presence", {{"user_id", "o"}}}, {"op_code", "1"}, {"data", "Mw=="}},
         "match_id"},
        {"not base64", Relayed("1", "M*w=="), "not base64"},
        {"not UTF-8", Relayed("2", Payload("\"\xC3\x28\"")), "not UTF-8"},
        {"not JSON", Relayed("1", Payload("3 apples")), "not JSON"},
        {"an empty payload", Relayed("1", nullptr), "not JSON"},
        {"a fraction", Relayed("1", Payload("3.5")), "32-bit"},
        {"past 32 bits", Relayed("1", Payload("4294967296")), "32-bit"},
        {"past 64 bits", Relayed("1", Payload("18446744073709551615")), "32-bit"},
        {"progress as a text", Relayed("1", Payload("\"3\"")), "32-bit"},
        {"chat as a number", Relayed("2", Payload("3")), "not a JSON string"},
        {"a lone surrogate", Relayed("2", Payload("\"\\ud800\"")), "not JSON"},
        {"an oversized payload", Relayed("2", Payload("\"" + tooLong + "\"")), "over 2048 bytes"},
        {"an array", json::array({1, 2}), "not a JSON object"},
    };
    // Reaching the line after Read is itself the failure, and an exception of another type is not
    // caught here and fails the test.
    for (const Case& c : cases) {
        try {
            MatchMessage::Read(c.event);
            ADD_FAILURE() << c.what << " was taken";
        } catch (const MatchMessageError& error) {
            // The expected reason is only a part of the message, so its wording may change around
            // it.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

TEST(MatchMessage, AChatLineThatCannotBeSentWholeIsRefused) {
    // Quotes are escaped, so the payload is the line and two quotes.
    const std::string longest(MatchMessage::kMaxPayloadBytes - 2, 'a');
    // 2046 letters and two quotes fill the 2048 bytes exactly; one letter more makes 2049 and is
    // refused, not shortened.
    EXPECT_NO_THROW(MatchMessage::ChatData("m1.", longest));
    EXPECT_THROW(MatchMessage::ChatData("m1.", longest + "a"), MatchMessageError);
    // Refused before sending, as the reader at the other end would refuse the same bytes.
    EXPECT_THROW(MatchMessage::ChatData("m1.", "\xC3\x28"), MatchMessageError);
}

}  // namespace
}  // namespace game
