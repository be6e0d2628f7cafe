/*
 * Plays whole matches between the client's matchmaking, chat and leave services and a loopback
 * server whose answers are scripted, then checks what the game's listeners hear and what the
 * server receives. In most tests a MatchScript is given its arenas and callbacks, a Heard is
 * attached to its rig, and FindMatch runs the search; the setup comes first because the server
 * pairs a ticket as soon as it is asked for. The last two tests script the socket directly, since
 * they need a refused ticket and a withdrawn one. Results arrive from other threads, so the tests
 * poll with RunUntilReal for things that must happen and step extra frames to expose things that
 * must not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/core/server/ChatLine.h"
#include "game/game_server/HashStringToStage.h"
#include "game/game_server/MatchMessage.h"
#include "game/persistence/ChatRepository.h"
#include "tests/game/game_server/Heard.h"
#include "tests/game/game_server/MatchScript.h"

namespace game {
namespace {

using nlohmann::json;
using testing::Heard;
using testing::MatchScript;

// Starts the search and waits for the opponent's announcement.
void FindMatch(MatchScript& script, Heard& heard) {
    testing::HandlerRig& rig = script.fake.rig;
    rig.Await(rig.Get<StartMatchmaking>().Invoke(script.playerArena));
    // A failed ASSERT returns from this helper only, not from the calling test, so a caller that
    // indexes heard.found depends on its own checks as well.
    ASSERT_TRUE(rig.rt.RunUntilReal([&] { return !heard.found.empty(); }))
        << "no match was announced";
}

// The opponent is seen twice, once in the join reply's presences and once in the joins event from
// afterJoin, yet may be announced only once.
TEST(MatchRelay, TheMatchIsJoinedAndItsOpponentAnnouncedOnceWithTheLevelOfItsId) {
    MatchScript script;
    script.playerArena = 2;
    script.SetOpponentArena(2);
    // The opponent is in the match's list and joins again by an event.
    script.afterJoin = [&script] {
        return std::vector<std::string>{script.Presences("joins", script.opponentId)};
    };
    Heard heard(script.fake.rig);
    FindMatch(script, heard);
    // FindMatch returns at the first announcement; the extra frames give a second one time to show
    // up before the count is checked.
    script.fake.rig.rt.StepFrames(10);

    ASSERT_EQ(heard.found.size(), 1u);
    EXPECT_EQ(heard.found[0],
              std::make_tuple(std::string("حریف \"تیز\""), std::string("Female_Classic_3"),
                              HashStringToStage(script.matchId, 2)));
    // The arena is a must of the query.
    ASSERT_EQ(script.Queries().size(), 1u);
    // The arena appears twice: as a required term of the query, which limits whom this player is
    // given, and as a numeric property, which other players' queries can match. Both counts of 2
    // ask for exactly one opponent.
    EXPECT_EQ(script.Queries()[0], json::parse(R"({"min_count":2,"max_count":2,
        "query":"+properties.arena:2","numeric_properties":{"arena":2}})"));
    NakamaHandler& handler = script.fake.handler;
    ASSERT_TRUE(handler.match);
    EXPECT_EQ(handler.match->matchId, script.matchId);
    EXPECT_EQ(handler.opponent->id, script.opponentId);
    // The ticket is used up by the match, so none may be left that a later cancel would try to
    // withdraw.
    EXPECT_TRUE(handler._ticket.empty());
    EXPECT_EQ(heard.failed, 0);
}

// The server here ignores the query and pairs the player with whatever arena the script names, so
// the client's own check of the opponent's arena is what gets tested.
TEST(MatchRelay, APairingWithAnotherArenaIsNotJoinedAndTheSearchGoesOn) {
    MatchScript script;
    script.SetOpponentArena(3);
    Heard heard(script.fake.rig);
    engine::LogCapture log;
    script.fake.rig.Await(script.fake.rig.Get<StartMatchmaking>().Invoke(1));
    // Each new ticket is paired with the arena-3 player again, never joined.
    ASSERT_TRUE(script.fake.rig.rt.RunUntilReal([&] { return script.Queries().size() >= 3; }));
    EXPECT_TRUE(heard.found.empty());
    EXPECT_TRUE(log.Contains("another arena"));
    const std::vector<std::string> sent = script.Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "match_join"), 0);

    // A player whose ticket names no arena is not taken either; one of the arena is.
    script.SetOpponentArena(std::nullopt);
    // Read after the arena was changed, so each ticket beyond this count is answered with the new
    // pairing. With asked at 3 the wait ends at 5 queries: ticket 4 named no arena and was turned
    // down, or ticket 5 would not have been asked for.
    const std::size_t asked = script.Queries().size();
    ASSERT_TRUE(
        script.fake.rig.rt.RunUntilReal([&] { return script.Queries().size() > asked + 1; }));
    EXPECT_TRUE(heard.found.empty());
    script.SetOpponentArena(1);
    ASSERT_TRUE(script.fake.rig.rt.RunUntilReal([&] { return !heard.found.empty(); }));
    // The stage is derived from the match id and the arena, here 1, the arena of the search and of
    // the opponent finally accepted.
    EXPECT_EQ(std::get<2>(heard.found[0]), HashStringToStage(script.matchId, 1));
}

// Sends a mix of good and bad frames right after the join. Two progress values and two chat lines
// must get through, in order, and each kind of bad frame must be dropped with its reason logged,
// without ending the match.
TEST(MatchRelay, OnlyTheOpponentsWellFormedMessagesOfThisMatchReachTheGame) {
    MatchScript script;
    // The arena of free text, so that only the messages' form decides.
    script.playerArena = 3;
    script.SetOpponentArena(3);
    // Quotes, a backslash and non-Latin letters make the line depend on correct JSON escaping and
    // UTF-8 handling on its way through.
    const std::string line = "[text]سلام \"رفیق\" \\ خوبی؟";
    std::string overLong = "[text]";
    // The <= adds one letter more than the limit: with 120 allowed, i runs from 0 to 120 and gives
    // 121 letters. At two bytes each they stay far below the 2048-byte limit, so the letter count
    // alone decides.
    for (std::size_t i = 0; i <= ChatLine::kMaxCodePoints; ++i)
        overLong += "ب";
    const std::string intruder = "a1b2c3d4-0000-4000-8000-000000000001";
    script.afterJoin = [&] {
        const std::string& o = script.opponentId;
        // Op code 1 carries progress and 2 carries chat. Progress 2 and 4, the quoted line and
        // Emoji_Smile are valid. The others each break one rule: a foreign sender, a foreign match
        // id, an unknown op code, a broken UTF-8 sequence, a fraction or an object in place of a
        // whole number, 3002 bytes of payload, no sender, too many letters, an unknown emoji, and
        // text without a kind prefix.
        return std::vector<std::string>{
            script.Presences("joins", intruder),
            script.Data(o, "1", "2"),
            script.Data(intruder, "1", "99"),
            script.Data(o, "1", "5", "an-older-match."),
            script.Data(o, "3", "1"),
            script.Data(o, "2", "\"\xC3\x28\""),
            script.Data(o, "1", "3.5"),
            script.Data(o, "1", "{\"progress\":7}"),
            script.Data(o, "2", "\"" + std::string(3000, 'x') + "\""),
            json{{"match_data", {{"match_id", script.matchId}, {"op_code", "1"}}}}.dump(),
            script.Data(o, "2", json(overLong).dump()),
            script.Data(o, "2", json("[emoji]NoSuchEmoji").dump()),
            script.Data(o, "2", json("hello").dump()),
            script.Data(o, "2", json(line).dump()),
            script.Data(o, "2", json("[emoji]Emoji_Smile").dump()),
            script.Data(o, "1", "4"),
        };
    };
    Heard heard(script.fake.rig);
    engine::LogCapture log;
    FindMatch(script, heard);
    // The valid progress 4 is the last frame of the script, so once it is heard the frames before
    // it have been dealt with too.
    ASSERT_TRUE(script.fake.rig.rt.RunUntilReal([&] { return heard.progress.size() >= 2; }));
    script.fake.rig.rt.StepFrames(10);

    EXPECT_EQ(heard.progress, (std::vector<int>{2, 4}));
    EXPECT_EQ(heard.chat, (std::vector<std::string>{line, "[emoji]Emoji_Smile"}));
    // The intruder is never taken for the opponent.
    EXPECT_EQ(heard.found.size(), 1u);
    EXPECT_EQ(script.fake.handler.opponent->id, script.opponentId);
    EXPECT_TRUE(log.Contains("A third player joined the match"));
    const std::vector<engine::LogLine> lines = log.Lines();
    // Two frames count as coming from outside: the intruder's 99 and the opponent's 5 sent under
    // an older match id. The frame without a sender is logged under a reason of its own.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& l) {
                                return l.text.find("from outside the match was dropped") !=
                                       std::string::npos;
                            }),
              2);
    // The reason is streamed into the failure message, because the loop would otherwise not tell
    // which one was missing.
    for (const char* reason : {"op code 3", "not UTF-8", "32-bit", "over 2048", "names no sender",
                               "over 120 letters", "no emoji has that key", "of no known kind"})
        EXPECT_TRUE(log.Contains(reason)) << reason;
}

// A component that registers for the opponent leaving, as a match scene does.
class LeaveListener final : public engine::Component {
public:
    int calls = 0;
    void Register(RegisterToOpponentLeaveExternalService& service) {
        // The service can hold this callback longer than the component lives, so it captures a Ref
        // instead of a bare this. Once the object is destroyed Get returns null and the call does
        // nothing.
        service.Invoke([self = engine::Ref<LeaveListener>(this)] {
            if (LeaveListener* listener = self.Get())
                ++listener->calls;
        });
    }
};

// Of three departures only the opponent's may count. It must notify the listeners once, close the
// socket, tell the server and clear the match state, without the game asking for any of it.
TEST(MatchRelay, TheOpponentLeavingReachesEveryLeaveListenerOnceAndEndsTheMatch) {
    MatchScript script;
    const std::string intruder = "a1b2c3d4-0000-4000-8000-000000000002";
    // Touched only inside onSend, which uses it to choose who leaves.
    int sends = 0;
    script.onSend = [&](const json&) {
        // The first send: the player's own other session and a stranger leave; the second: the
        // opponent.
        if (++sends == 1)
            return std::vector<std::string>{script.Presences("leaves", script.selfId),
                                            script.Presences("leaves", intruder)};
        return std::vector<std::string>{script.Presences("leaves", script.opponentId)};
    };
    testing::HandlerRig& rig = script.fake.rig;
    Heard heard(rig);
    // A listener from an earlier match scene, whose object is gone by now.
    auto& gone = rig.rt.runtime().CreateObject("EarlierScene").AddComponent<LeaveListener>();
    gone.Register(rig.Get<RegisterToOpponentLeaveExternalService>());
    gone.GetGameObject().Destroy();
    auto& current = rig.rt.runtime().CreateObject("MatchScene").AddComponent<LeaveListener>();
    current.Register(rig.Get<RegisterToOpponentLeaveExternalService>());
    // Lets the destroyed object really go before the match starts, so its registered callback is
    // later called with a dead Ref.
    rig.rt.StepFrames(2);
    FindMatch(script, heard);

    rig.Await(rig.Get<SendProgress>().Invoke(1));
    // The predicate is never true, so this waits the full 300 ms. Nothing marks the arrival of an
    // ignored leave, so time is all that can show that the match survived it.
    rig.rt.RunUntilReal([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(heard.left, 0);
    ASSERT_TRUE(script.fake.handler.match);

    rig.Await(rig.Get<SendProgress>().Invoke(2));
    // No leave is invoked here; the socket goes away purely as a consequence of the opponent's
    // departure.
    ASSERT_TRUE(rig.rt.RunUntilReal([&] { return script.fake.handler.Socket == nullptr; }));
    EXPECT_EQ(heard.left, 1);
    EXPECT_EQ(current.calls, 1);
    // The server records match_leave on its own thread, possibly after the client has dropped its
    // socket, so the record is polled and not read once.
    EXPECT_TRUE(rig.rt.RunUntilReal([&] {
        const std::vector<std::string> sent = script.Sent();
        return std::find(sent.begin(), sent.end(), "match_leave") != sent.end();
    }));
    NakamaHandler& handler = script.fake.handler;
    EXPECT_FALSE(handler.match);
    EXPECT_FALSE(handler.opponent);
    EXPECT_TRUE(handler.notifiedOpponents.empty());
    // With the match gone a send must fail visibly to its caller instead of being silently lost.
    EXPECT_THROW(rig.Await(rig.Get<SendProgress>().Invoke(3)), std::runtime_error);
}

TEST(MatchRelay, EveryFrameSentStaysUnderTheServersLimit) {
    MatchScript script;
    script.playerArena = 3;
    script.SetOpponentArena(3);
    std::vector<std::size_t> frames;
    // onSend runs on the server's thread while the test body reads frames, so both sides take this
    // lock.
    std::mutex mutex;
    script.onSend = [&](const json& body) {
        std::lock_guard lock(mutex);
        // The script is handed only the body, so the envelope is rebuilt around it to measure the
        // size of the whole frame.
        frames.push_back(json{{"match_data_send", body}}.dump().size());
        return std::vector<std::string>{};
    };
    testing::HandlerRig& rig = script.fake.rig;
    Heard heard(rig);
    FindMatch(script, heard);

    // The longest lines of the letters that grow most: escaped in JSON, or four bytes each.
    const auto longest = [](const std::string& letter) {
        std::string text = "[text]";
        // Here < gives exactly the permitted number of letters. As a JSON string 120 quotes take
        // 240 bytes, 120 four-byte letters 480, and 120 control characters 720, since each becomes
        // a six-character escape; Base64 then adds a third.
        for (std::size_t i = 0; i < ChatLine::kMaxCodePoints; ++i)
            text += letter;
        return text;
    };
    for (const char* letter : {"\"", "\x01", "\xF0\x9F\x98\x80"})
        rig.Await(rig.Get<SendChat>().Invoke(longest(letter)));
    // The lowest 32-bit int, the longest progress value in text at 11 characters. It is written as
    // a subtraction because 2147483648 does not fit an int before the minus is applied.
    rig.Await(rig.Get<SendProgress>().Invoke(-2147483647 - 1));
    // One letter more, an empty line, a line that is not UTF-8 or has no kind: refused, unsent.
    for (const std::string& refused : {longest("\"") + "\"", std::string("[text]"),
                                       std::string("[text]\xC3\x28"), std::string("hello")})
        EXPECT_THROW(rig.Await(rig.Get<SendChat>().Invoke(refused)), MatchMessageError) << refused;
    // Three chat lines and one progress value make four frames.
    ASSERT_TRUE(rig.rt.RunUntilReal([&] {
        std::lock_guard lock(mutex);
        return frames.size() >= 4;
    }));
    // A refused line that was sent after all would arrive in these frames and break the exact
    // count below.
    rig.rt.StepFrames(10);
    std::lock_guard lock(mutex);
    ASSERT_EQ(frames.size(), 4u);
    for (std::size_t size : frames)
        EXPECT_LT(size, 4096u);
    EXPECT_TRUE(script.fake.handler.Socket->IsConnected());
}

// The script's default arena is 1 for both players. There a text line must be one of the set lines
// of the chat repository, while emojis are allowed as they are.
TEST(MatchRelay, FreeTextIsNotSentOutsideTheThirdArena) {
    MatchScript script;
    testing::HandlerRig& rig = script.fake.rig;
    Heard heard(rig);
    FindMatch(script, heard);
    const ChatRepository& chats = rig.Get<ChatRepository>();
    // The set line is read from the repository, whose content loads asynchronously; front() below
    // needs a loaded and non-empty collection.
    ASSERT_TRUE(
        rig.rt.RunUntilReal([&] { return chats.IsLoaded(ECollectionNames::ChatDialogueLooti); }));
    const std::string setLine = chats.Get(ECollectionNames::ChatDialogueLooti).front();
    const auto sends = [&script] {
        const std::vector<std::string> sent = script.Sent();
        return std::count(sent.begin(), sent.end(), "match_data_send");
    };

    EXPECT_THROW(rig.Await(rig.Get<SendChat>().Invoke("[text]سلام")), MatchMessageError);
    // It has the same [text] prefix as the refused line, so the content decides and not the kind.
    rig.Await(rig.Get<SendChat>().Invoke("[text]" + setLine));
    rig.Await(rig.Get<SendChat>().Invoke("[emoji]Emoji_Wink"));
    ASSERT_TRUE(rig.rt.RunUntilReal([&] { return sends() >= 2; }));
    rig.rt.StepFrames(10);
    // Two are the set line and the emoji; a third would mean the refused free text went out.
    EXPECT_EQ(sends(), 2);
}

// Leaving may be called in any state: before a match, twice at the same time, and again
// afterwards. Each call must complete, and the server must be told only once.
TEST(MatchRelay, LeavingTwiceOrWithNothingToLeaveCompletesAndClears) {
    MatchScript script;
    testing::HandlerRig& rig = script.fake.rig;
    // Nothing yet: no socket, no match.
    rig.Await(rig.Get<LeaveMatchAndCloseSocket>().Invoke());

    Heard heard(rig);
    FindMatch(script, heard);
    // Keeps the socket alive after the handler lets go of it, so that its closed state can still
    // be checked.
    const std::shared_ptr<IRealtimeSocket> socket = script.fake.handler.Socket;
    // Both at once: the second finds the first under way and the socket closing.
    engine::Task<> first = rig.Get<LeaveMatchAndCloseSocket>().Invoke();
    engine::Task<> second = rig.Get<LeaveMatchAndCloseSocket>().Invoke();
    rig.Await(std::move(first));
    rig.Await(std::move(second));
    rig.Await(rig.Get<LeaveMatchAndCloseSocket>().Invoke());
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_EQ(script.fake.handler.Socket, nullptr);
    EXPECT_FALSE(script.fake.handler.match);
    // Leaving is the player's own doing, not the opponent's.
    EXPECT_EQ(heard.left, 0);
    const std::vector<std::string> sent = script.Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "match_leave"), 1);
}

// A lost connection ends the match as well, but it says nothing about the opponent, so the leave
// listeners must stay silent.
TEST(MatchRelay, ADroppedSocketEndsTheMatchWithoutAnOpponentLeave) {
    MatchScript script;
    testing::HandlerRig& rig = script.fake.rig;
    Heard heard(rig);
    FindMatch(script, heard);
    // Replaces the match script, which is why it comes after FindMatch. Returning no value makes
    // the server drop the connection, while an empty list would merely send nothing.
    script.fake.server.ScriptSocket(
        [](const json&) { return std::optional<std::vector<std::string>>(); });
    rig.Await(rig.Get<SendProgress>().Invoke(1));
    ASSERT_TRUE(rig.rt.RunUntilReal([&] { return script.fake.handler.Socket == nullptr; }));
    EXPECT_FALSE(script.fake.handler.match);
    EXPECT_EQ(heard.left, 0);
    // A new search makes a new socket.
    script.fake.server.ScriptSocket(nullptr);
    rig.Await(rig.Get<StartMatchmaking>().Invoke(1));
    ASSERT_NE(script.fake.handler.Socket, nullptr);
    EXPECT_TRUE(script.fake.handler.Socket->IsConnected());
}

TEST(MatchRelay, ARefusedTicketCallsTheFailureListenerOnceAndLogs) {
    testing::FakeServerRig fake;
    // The reply repeats the request's cid, which ties the error to the waiting matchmaker_add.
    fake.server.ScriptSocket([](const json& envelope) -> std::optional<std::vector<std::string>> {
        return std::vector<std::string>{
            json{{"cid", envelope["cid"]},
                 {"error", {{"code", 3}, {"message", "Invalid matchmaker query"}}}}
                .dump()};
    });
    Heard heard(fake.rig);
    engine::LogCapture log;
    // The await must not throw: a refused ticket is reported through the failure listener and the
    // log, not to the caller.
    fake.rig.Await(fake.rig.Get<StartMatchmaking>().Invoke(1));
    EXPECT_EQ(heard.failed, 1);
    EXPECT_TRUE(log.Contains("Matchmaking failed: Invalid matchmaker query"));
    EXPECT_TRUE(fake.handler._ticket.empty());
}

// A pairing can cross a cancel on the wire. The server here confirms the removal and at once
// reports a match for that same ticket, which the client must ignore because it no longer waits
// for it.
TEST(MatchRelay, AWithdrawnTicketsLateMatchIsNotJoined) {
    testing::FakeServerRig fake;
    std::string ticketSeen;
    // Guards ticketSeen, written on the server's thread and read by the test.
    std::mutex mutex;
    fake.server.ScriptSocket([&](const json& envelope) -> std::optional<std::vector<std::string>> {
        if (envelope.contains("matchmaker_add"))
            return std::vector<std::string>{
                json{{"cid", envelope["cid"]}, {"matchmaker_ticket", {{"ticket", "t-1"}}}}.dump()};
        if (envelope.contains("matchmaker_remove")) {
            std::lock_guard lock(mutex);
            ticketSeen = envelope["matchmaker_remove"]["ticket"];
            const json self = {{"presence", {{"user_id", "me"}}}};
            return std::vector<std::string>{json{{"cid", envelope["cid"]}}.dump(),
                                            json{{"matchmaker_matched",
                                                  {{"ticket", "t-1"},
                                                   {"token", "late"},
                                                   {"users", json::array()},
                                                   {"self", self}}}}
                                                .dump()};
        }
        return std::vector<std::string>{json{{"cid", envelope["cid"]}}.dump()};
    });
    Heard heard(fake.rig);
    engine::LogCapture log;
    fake.rig.Await(fake.rig.Get<StartMatchmaking>().Invoke(1));
    EXPECT_EQ(fake.handler._ticket, "t-1");
    fake.rig.Await(fake.rig.Get<CancelMatchmaking>().Invoke());
    EXPECT_TRUE(fake.handler._ticket.empty());
    EXPECT_TRUE(log.Contains("Matchmaking canceled."));
    // Waits for the log line that shows the late match has arrived and been turned down; checking
    // for no match before that would prove nothing.
    ASSERT_TRUE(fake.rig.rt.RunUntilReal([&] { return log.Contains("no search is waiting on"); }));
    EXPECT_FALSE(fake.handler.match);
    std::lock_guard lock(mutex);
    EXPECT_EQ(ticketSeen, "t-1");
    // Without a ticket there is nothing to withdraw.
    fake.rig.Await(fake.rig.Get<CancelMatchmaking>().Invoke());
}

}  // namespace
}  // namespace game
