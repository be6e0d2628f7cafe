/*
 * Plays matches between several players on a real game server: pairing by arena, agreeing on a
 * level, exchanging progress and chat, dropping forged messages, and leaving. Each player is a
 * HandlerRig with its own runtime, and a Heard records what that player's game was told.
 * RunTogether steps all the runtimes in one loop, because a player takes in messages only while
 * its own runtime is stepped. The checks then compare the Heard records and count captured log
 * lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "game/core/server/ChatLine.h"
#include "game/game_server/HashStringToStage.h"
#include "game/game_server/MatchMessage.h"
#include "game/persistence/ChatRepository.h"
#include "tests/game/game_server/Heard.h"
#include "tests/game/game_server/online/OnlineRig.h"

namespace game {
namespace {

using testing::HandlerRig;
using testing::Heard;
using testing::Online;

// Counts lines, not occurrences: a line that holds the fragment twice counts once.
int CountLines(const engine::LogCapture& log, const std::string& fragment) {
    const std::vector<engine::LogLine> lines = log.Lines();
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(),
        [&](const engine::LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
}

// One player on the server, with the name and avatar others see.
std::unique_ptr<HandlerRig> Named(std::unique_ptr<HandlerRig> player, const std::string& name,
                                  const std::string& avatar) {
    // Awaited before the player is handed back, so the name and avatar are on the account before
    // matchmaking shows them to an opponent.
    player->Await(player->Get<SetUserData>().Invoke(name, avatar));
    return player;
}

// The first set line of a collection, once the player's chat lines have loaded.
std::string SetLine(HandlerRig& player) {
    const ChatRepository& chats = player.Get<ChatRepository>();
    EXPECT_TRUE(player.rt.RunUntilReal(
        [&] { return chats.IsLoaded(ECollectionNames::ChatDialogueRoutine); }));
    const std::vector<std::string> lines = chats.Get(ECollectionNames::ChatDialogueRoutine);
    // front() on an empty vector is undefined, so an empty collection gives an empty string.
    return lines.empty() ? std::string() : lines.front();
}

TEST_F(Online, TwoPlayersOfAnArenaMeetOnOneLevelAndHearOnlyEachOther) {
    auto a = Named(Player(), "بازیکن الف", "Male_Modern_1");
    auto b = Named(Player(), "بازیکن ب", "Female_Classic_3");
    auto c = Named(Player(), "بازیکن ج", "Male_Classic_2");
    const std::vector<HandlerRig*> all{a.get(), b.get(), c.get()};
    // Attached before matchmaking starts, so that no event is missed.
    Heard heardA(*a), heardB(*b), heardC(*c);

    // The arena 2 player queues between the two of arena 1, so pairing by order of arrival alone
    // would show up as a wrong match.
    a->Await(a->Get<StartMatchmaking>().Invoke(1));
    c->Await(c->Get<StartMatchmaking>().Invoke(2));
    b->Await(b->Get<StartMatchmaking>().Invoke(1));
    // The stock matchmaker pairs every 15 seconds; a test server may do it every second.
    ASSERT_TRUE(RunTogether(
        all, [&] { return !heardA.found.empty() && !heardB.found.empty(); },
        std::chrono::seconds(45)))
        << "the two players of arena 1 were not matched";
    ASSERT_TRUE(a->handler.match && b->handler.match);
    const std::string matchId = a->handler.match->matchId;
    EXPECT_EQ(b->handler.match->matchId, matchId);
    // Both players hold the same match id, and hashing it with the arena number gives both the
    // same level. Arena 1 covers levels 101 to 400.
    const int level = HashStringToStage(matchId, 1);
    EXPECT_GE(level, 101);
    EXPECT_LE(level, 400);
    EXPECT_EQ(heardA.found, (decltype(heardA.found){{"بازیکن ب", "Female_Classic_3", level}}));
    EXPECT_EQ(heardB.found, (decltype(heardB.found){{"بازیکن الف", "Male_Modern_1", level}}));
    // The player of arena 2 waits alone.
    RunTogether(
        all, [] { return false; }, std::chrono::seconds(3));
    // The condition of the wait above never holds, so it lasts its full three seconds and gives a
    // wrong pairing time to appear.
    EXPECT_TRUE(heardC.found.empty());
    EXPECT_FALSE(c->handler.match);

    // What one sends reaches the other, not the sender: a set line and an emoji.
    const std::string line = "[text]" + SetLine(*a);
    a->Await(a->Get<SendProgress>().Invoke(3));
    // The text is one of the player's own set lines, because free text would be dropped on arrival
    // in this arena.
    a->Await(a->Get<SendChat>().Invoke(line));
    a->Await(a->Get<SendChat>().Invoke("[emoji]Emoji_Smile"));
    ASSERT_TRUE(
        RunTogether(all, [&] { return !heardB.progress.empty() && heardB.chat.size() >= 2; }));
    EXPECT_EQ(heardB.progress, std::vector<int>{3});
    EXPECT_EQ(heardB.chat, (std::vector<std::string>{line, "[emoji]Emoji_Smile"}));

    // Free text is for the third arena only, and no line is over the limit: what a
    // phone sends past its own checks is dropped on arrival.
    engine::LogCapture dropped;
    std::string overLong = "[text]";
    // Running from 0 through the limit adds one letter too many: 121 for a limit of 120. The
    // letter takes two bytes in UTF-8 but is one code point, which is the unit of the limit.
    for (std::size_t i = 0; i <= ChatLine::kMaxCodePoints; ++i)
        overLong += "ب";
    // The explicit std::string gives the braced list one element type; a bare literal beside
    // overLong would not compile.
    for (const std::string& forged : {std::string("[text]free text"), overLong})
        a->handler.Socket->Send("match_data_send", MatchMessage::ChatData(matchId, forged));
    ASSERT_TRUE(
        RunTogether(all, [&] { return CountLines(dropped, "A chat line was dropped") >= 2; }));
    EXPECT_EQ(CountLines(dropped, "free text is only for the third arena"), 1);
    // The over-long line is free text too, yet it is logged only for its length, so each forged
    // line has exactly one reason.
    EXPECT_EQ(CountLines(dropped, "over 120 letters"), 1);

    // A third player who joins the match by its id is nobody's opponent, and
    // what they send reaches neither.
    engine::LogCapture log;
    // The join is a request whose reply is awaited, so the third player is in the match before the
    // forged messages go out.
    auto join = c->handler.Socket->Request("match_join", {{"match_id", matchId}});
    c->Await(std::move(join));
    c->handler.Socket->Send("match_data_send", MatchMessage::ProgressData(matchId, 99));
    c->handler.Socket->Send("match_data_send", MatchMessage::ChatData(matchId, "[text]forged"));
    // Two forged messages, each refused by both players, make four lines, as one capture takes the
    // log of all the runtimes.
    ASSERT_TRUE(RunTogether(all, [&] { return CountLines(log, "from outside the match") >= 4; }))
        << "the forged messages did not arrive";
    // A genuine message sent after the forged ones shows that the match still works, and being the
    // only chat the first player heard, that the forged line was dropped.
    b->Await(b->Get<SendChat>().Invoke("[emoji]Emoji_Wink"));
    ASSERT_TRUE(RunTogether(all, [&] { return !heardA.chat.empty(); }));
    EXPECT_EQ(heardA.chat, std::vector<std::string>{"[emoji]Emoji_Wink"});
    EXPECT_TRUE(heardA.progress.empty());
    EXPECT_EQ(heardB.progress, std::vector<int>{3});
    EXPECT_EQ(heardB.chat, (std::vector<std::string>{line, "[emoji]Emoji_Smile"}));
    EXPECT_EQ(heardA.found.size(), 1u);
    EXPECT_EQ(heardB.found.size(), 1u);
    // One line from each of the two matched players.
    EXPECT_EQ(CountLines(log, "A third player joined the match"), 2);

    // One leaving reaches the other as a leave, which ends the match there too.
    a->Await(a->Get<LeaveMatchAndCloseSocket>().Invoke());
    ASSERT_TRUE(RunTogether(all, [&] { return heardB.left == 1 && b->handler.Socket == nullptr; }));
    EXPECT_FALSE(b->handler.match);
    // Leaving is reported to the opponent only: not to the player who left, nor to the outsider
    // who had joined by id.
    EXPECT_EQ(heardA.left, 0);
    EXPECT_EQ(heardC.left, 0);
    c->Await(c->Get<LeaveMatchAndCloseSocket>().Invoke());
}

TEST_F(Online, FreeTextAndEmojiTravelInTheThirdArena) {
    auto a = Named(Player(), "سوم الف", "Female_Modern_1");
    auto b = Named(Player(), "سوم ب", "Male_Classic_1");
    const std::vector<HandlerRig*> both{a.get(), b.get()};
    Heard heardA(*a), heardB(*b);
    a->Await(a->Get<StartMatchmaking>().Invoke(3));
    b->Await(b->Get<StartMatchmaking>().Invoke(3));
    ASSERT_TRUE(RunTogether(
        both, [&] { return !heardA.found.empty() && !heardB.found.empty(); },
        std::chrono::seconds(45)))
        << "the two players of arena 3 were not matched";
    // Arena 3 maps the match id to levels 701 to 1200, and the level the other player was told
    // must be the same.
    const int level = HashStringToStage(a->handler.match->matchId, 3);
    EXPECT_GE(level, 701);
    EXPECT_LE(level, 1200);
    EXPECT_EQ(std::get<2>(heardB.found[0]), level);

    // The quotes and the backslash need escaping inside JSON, so exact equality at the far end
    // shows that the text survives encoding and decoding unchanged.
    const std::string line = "[text]سلام \"دوست\" \\ چطوری؟";
    a->Await(a->Get<SendChat>().Invoke(line));
    b->Await(b->Get<SendChat>().Invoke("[emoji]Emoji_Laugh"));
    ASSERT_TRUE(RunTogether(both, [&] { return !heardA.chat.empty() && !heardB.chat.empty(); }));
    EXPECT_EQ(heardB.chat, std::vector<std::string>{line});
    EXPECT_EQ(heardA.chat, std::vector<std::string>{"[emoji]Emoji_Laugh"});
    a->Await(a->Get<LeaveMatchAndCloseSocket>().Invoke());
    b->Await(b->Get<LeaveMatchAndCloseSocket>().Invoke());
}

}  // namespace
}  // namespace game
