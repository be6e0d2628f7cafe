#pragma once

#include <string_view>

namespace game {

// Keys of the preference rows; a row's key is the member's name. Most belong to an
// earlier storage scheme and are only read for carry-over. PLUVOBOX_PRIZE_GOTTEN_TIMES
// and LevelOrderNumber share the value 68, so both address the row "LevelOrderNumber".
enum class EPrefsType : int {
    CoinQuantity = 0,
    pluvoBox = 7,
    PLUVOBOX_PRIZE_GOTTEN_TIMES = 68,
    Song = 8,
    Theme = 9,
    UserName = 12,
    RefreshToken = 19,
    AccessToken = 20,
    KeyQuantity = 21,
    AUTH_IS_SIGN_UP_ACCOMPLISHED = 24,
    TokenExpirationTime = 25,
    Nickname = 27,
    Avatar = 28,
    OnlinePlayQuantity = 29,
    FoundExtraWord = 31,
    LastUnlockedOfflineLevel = 33,
    TIME_LUCKY_SPIN_PREVIOUS_ROTATE = 34,
    LuckySpinVipChance = 35,
    UserId = 36,
    TIME_PREVIOUS_PLAY = 37,
    HONOR_NAME_CURRENT_SELECTED_GUID = 38,
    SFX_IS_ON = 39,
    PlayerGuid = 40,
    IsLevelOrdered = 41,
    IsLevelOrderSyncedWithServer = 42,
    IS_LAST_LEVEL_GOT_FROM_SERVER = 43,
    CURRENT_SEASON_NUMBER = 44,
    MUSIC_IS_ON = 55,
    IsCoinGetFromServer = 56,
    TIME_OF_WATCHING_AD_FOR_FREE_COIN = 57,
    QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN = 59,
    IS_USED_INVITATION = 60,
    IS_USED_TELEGRAM = 61,
    IS_USED_INSTAGRAM = 62,
    NICKNAME_IsNameGotFromUser = 63,
    PLAYER_ENTERED_GAME_BEFORE = 64,
    DoesServerHaveOfflineOrder = 65,
    TUTORIAL_IS_SKIPPED = 66,
    MISSION_IS_SYNCED = 67,
    LevelOrderNumber = 68,
    IS_MESSAGE_SHOWED_TO_TELL_SUDOKU_IS_ADDED = 69,
    IS_USED_RUBIKA = 70,
};

// The row key of a member: its name, "LevelOrderNumber" for value 68, empty for a value
// outside the enumeration.
std::string_view ToString(EPrefsType key);

}  // namespace game
