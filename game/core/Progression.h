/*
 * The texts that identify the progression counters, most of them in pairs: a lasting counter and a
 * daily twin whose text is the same with "Daily" in front. Both halves of a pair are separate
 * keys, and nothing here ties their values together.
 */
#pragma once

#include <string_view>

namespace game {

// Keys of the progression counters, stored as written. The counter store clears every
// key that contains "Daily" once per calendar day, so only the daily twins may carry it.
struct Progression {
    static constexpr std::string_view PLAYING_OFFLINE = "PlayingOffline";
    static constexpr std::string_view PLAYING_ONLINE = "PlayingOnline";
    static constexpr std::string_view ONLINE_BOX_GOTTEN = "OnlineBoxGotten";
    // The text differs from the constant's name; the text is what identifies the stored count, so
    // it must stay when the name changes.
    static constexpr std::string_view INVITATION_DONE = "FriendInvitation";
    // Win, lose and done are three independent keys for each arena, so a total under done is not
    // derived from the other two here.
    static constexpr std::string_view ARENA_1_WIN = "Arena1Win";
    static constexpr std::string_view ARENA_1_LOSE = "Arena1Lose";
    static constexpr std::string_view ARENA_1_DONE = "Arena1Done";
    static constexpr std::string_view ARENA_2_WIN = "Arena2Win";
    static constexpr std::string_view ARENA_2_LOSE = "Arena2Lose";
    static constexpr std::string_view ARENA_2_DONE = "Arena2Done";
    static constexpr std::string_view ARENA_3_WIN = "Arena3Win";
    static constexpr std::string_view ARENA_3_LOSE = "Arena3Lose";
    static constexpr std::string_view ARENA_3_DONE = "Arena3Done";
    static constexpr std::string_view EXTRA_WORD_FOUND = "ExtraWordFound";
    // The daily clear matches on the text, not on the constant's name: "DailyPlayingOffline"
    // contains "Daily" and is cleared, while "PlayingOffline" does not and keeps its count.
    static constexpr std::string_view DAILY_PLAYING_OFFLINE = "DailyPlayingOffline";
    static constexpr std::string_view DAILY_PLAYING_ONLINE = "DailyPlayingOnline";
    static constexpr std::string_view DAILY_ONLINE_BOX_GOTTEN = "DailyOnlineBoxGotten";
    static constexpr std::string_view DAILY_INVITATION_DONE = "DailyFriendInvitation";
    static constexpr std::string_view DAILY_ARENA_1_WIN = "DailyArena1Win";
    static constexpr std::string_view DAILY_ARENA_1_LOSE = "DailyArena1Lose";
    static constexpr std::string_view DAILY_ARENA_1_DONE = "DailyArena1Done";
    static constexpr std::string_view DAILY_ARENA_2_WIN = "DailyArena2Win";
    static constexpr std::string_view DAILY_ARENA_2_LOSE = "DailyArena2Lose";
    static constexpr std::string_view DAILY_ARENA_2_DONE = "DailyArena2Done";
    static constexpr std::string_view DAILY_ARENA_3_WIN = "DailyArena3Win";
    static constexpr std::string_view DAILY_ARENA_3_LOSE = "DailyArena3Lose";
    static constexpr std::string_view DAILY_ARENA_3_DONE = "DailyArena3Done";
    static constexpr std::string_view DAILY_EXTRA_WORD_FOUND = "DailyExtraWordFound";
    static constexpr std::string_view EXTRA_WORD_PRIZE_GOTTEN = "ExtraWordPrizeGotten";
    static constexpr std::string_view DAILY_EXTRA_WORD_PRIZE_GOTTEN = "DailyExtraWordPrizeGotten";
    // Has no daily twin. OfflineGameMode returns it as the Sudoku counter, as it does
    // PLAYING_OFFLINE for the word game; without "Daily" in its text it outlasts the daily clear.
    static constexpr std::string_view OFFLINE_SUDOKU_LEVEL = "OfflineSudokuLevel";
};

}  // namespace game
