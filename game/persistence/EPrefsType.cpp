/*
 * Maps each preference key to the text under which its row is stored, through one switch over the
 * enumeration's values. The texts are data as much as code: rows already written are found by
 * them, so changing a spelling here cuts the game off from those rows. A new enumerator needs its
 * own case, or its key comes out empty.
 */
#include "game/persistence/EPrefsType.h"

namespace game {

// The views point at string literals, which live for the whole run, so a caller may keep the
// result without copying it.
std::string_view ToString(EPrefsType key) {
    // A switch rather than a table indexed by value, because the numbers have gaps (0 is followed
    // by 7, and 44 by 55) and are not declared in rising order. Without a default label, compilers
    // that check enum switches can warn about a forgotten member.
    switch (key) {
        case EPrefsType::CoinQuantity:
            return "CoinQuantity";
        // Letter case is part of the key: this one starts with a small letter, as its enumerator
        // does.
        case EPrefsType::pluvoBox:
            return "pluvoBox";
        case EPrefsType::Song:
            return "Song";
        case EPrefsType::Theme:
            return "Theme";
        case EPrefsType::UserName:
            return "UserName";
        case EPrefsType::RefreshToken:
            return "RefreshToken";
        case EPrefsType::AccessToken:
            return "AccessToken";
        case EPrefsType::KeyQuantity:
            return "KeyQuantity";
        case EPrefsType::AUTH_IS_SIGN_UP_ACCOMPLISHED:
            return "AUTH_IS_SIGN_UP_ACCOMPLISHED";
        case EPrefsType::TokenExpirationTime:
            return "TokenExpirationTime";
        case EPrefsType::Nickname:
            return "Nickname";
        case EPrefsType::Avatar:
            return "Avatar";
        case EPrefsType::OnlinePlayQuantity:
            return "OnlinePlayQuantity";
        case EPrefsType::FoundExtraWord:
            return "FoundExtraWord";
        case EPrefsType::LastUnlockedOfflineLevel:
            return "LastUnlockedOfflineLevel";
        case EPrefsType::TIME_LUCKY_SPIN_PREVIOUS_ROTATE:
            return "TIME_LUCKY_SPIN_PREVIOUS_ROTATE";
        case EPrefsType::LuckySpinVipChance:
            return "LuckySpinVipChance";
        case EPrefsType::UserId:
            return "UserId";
        case EPrefsType::TIME_PREVIOUS_PLAY:
            return "TIME_PREVIOUS_PLAY";
        case EPrefsType::HONOR_NAME_CURRENT_SELECTED_GUID:
            return "HONOR_NAME_CURRENT_SELECTED_GUID";
        case EPrefsType::SFX_IS_ON:
            return "SFX_IS_ON";
        case EPrefsType::PlayerGuid:
            return "PlayerGuid";
        case EPrefsType::IsLevelOrdered:
            return "IsLevelOrdered";
        case EPrefsType::IsLevelOrderSyncedWithServer:
            return "IsLevelOrderSyncedWithServer";
        case EPrefsType::IS_LAST_LEVEL_GOT_FROM_SERVER:
            return "IS_LAST_LEVEL_GOT_FROM_SERVER";
        case EPrefsType::CURRENT_SEASON_NUMBER:
            return "CURRENT_SEASON_NUMBER";
        case EPrefsType::MUSIC_IS_ON:
            return "MUSIC_IS_ON";
        case EPrefsType::IsCoinGetFromServer:
            return "IsCoinGetFromServer";
        case EPrefsType::TIME_OF_WATCHING_AD_FOR_FREE_COIN:
            return "TIME_OF_WATCHING_AD_FOR_FREE_COIN";
        case EPrefsType::QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN:
            return "QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN";
        case EPrefsType::IS_USED_INVITATION:
            return "IS_USED_INVITATION";
        case EPrefsType::IS_USED_TELEGRAM:
            return "IS_USED_TELEGRAM";
        case EPrefsType::IS_USED_INSTAGRAM:
            return "IS_USED_INSTAGRAM";
        case EPrefsType::NICKNAME_IsNameGotFromUser:
            return "NICKNAME_IsNameGotFromUser";
        case EPrefsType::PLAYER_ENTERED_GAME_BEFORE:
            return "PLAYER_ENTERED_GAME_BEFORE";
        case EPrefsType::DoesServerHaveOfflineOrder:
            return "DoesServerHaveOfflineOrder";
        case EPrefsType::TUTORIAL_IS_SKIPPED:
            return "TUTORIAL_IS_SKIPPED";
        case EPrefsType::MISSION_IS_SYNCED:
            return "MISSION_IS_SYNCED";
        // Also taken for PLUVOBOX_PRIZE_GOTTEN_TIMES, which has the same value 68. A case of its
        // own would be a duplicate label and would not compile.
        case EPrefsType::LevelOrderNumber:
            return "LevelOrderNumber";
        case EPrefsType::IS_MESSAGE_SHOWED_TO_TELL_SUDOKU_IS_ADDED:
            return "IS_MESSAGE_SHOWED_TO_TELL_SUDOKU_IS_ADDED";
        case EPrefsType::IS_USED_RUBIKA:
            return "IS_USED_RUBIKA";
    }
    // Reached for a number cast to the type without a matching member, such as 10. The view is
    // empty and its data pointer is null, so test it with empty() before handing it to anything
    // that expects C text.
    return {};
}

}  // namespace game
