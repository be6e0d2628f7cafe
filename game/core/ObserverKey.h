#pragma once

#include <string_view>

namespace game {

// Event-bus keys. Subscribers match on the text, so a key's text is its identity;
// keys are raised with a null argument unless noted.
struct ObserverKey {
    static constexpr std::string_view OnWrongGuess = "OnWrongGuess";
    static constexpr std::string_view OnRightGuess = "OnRightGuess";
    static constexpr std::string_view OnDuplicateGuess = "OnDuplicateGuess";
    // Argument: the extra word.
    static constexpr std::string_view OnExtraWordGuess = "OnExtraWordGuess";
    static constexpr std::string_view OnOpponentProgress = "OnOpponentProgress";
    static constexpr std::string_view PLUVO_BOX_UPDATE_UI = "PLUVO_BOX_UPDATE_UI";
    static constexpr std::string_view OnLevelUp = "OnLevelUp";
    static constexpr std::string_view OnSceneChanged = "OnSceneChanged";
    static constexpr std::string_view OnUpdateAvatar = "OnUpdateAvatar";
    static constexpr std::string_view To_send_profile_nickname_change =
        "To_send_profile_nickname_change";
    static constexpr std::string_view OnProfileNicknameChange = "OnProfileNicknameChange";
    static constexpr std::string_view EXCHANGE_OnQuantityChanged = "EXCHANGE_OnQuantityChanged";
    // Argument: the new balance as decimal text.
    static constexpr std::string_view OnCoinChanged = "OnCoinChanged";
    // Argument: the new balance as decimal text.
    static constexpr std::string_view OnKeyChanged = "OnKeyChanged";
    static constexpr std::string_view OnSeasonNumberChangeInUi = "OnSeasonNumberChangeInUi";
    static constexpr std::string_view OnPresenterCodeSubmit = "OnPresenterCodeSubmit";
    static constexpr std::string_view OnOnlinePlayFinished = "OnOnlinePlayFinished";
    static constexpr std::string_view REAL_TIME_IS_SAME = "REAL_TIME_IS_SAME";
    static constexpr std::string_view OnExtraWordPopupClick = "OnExtraWordPopupClick";
    static constexpr std::string_view OnSignIn = "OnSignIn";
    static constexpr std::string_view GLORY_HALL_ON_SELECT_BTN = "GloryHallOnSelectBtn";
    static constexpr std::string_view CLOSING_POPUP_BY_ANDROID_BACK_BTN =
        "ClosingPopupByAndroidBackBtn";
    static constexpr std::string_view ON_BUYING_PREMIUM_CHAT = "Chat_OnBuyPremium";
    static constexpr std::string_view GAMEPLAY_ON_USE_HINT = "Gameplay_OnUseHint";
    static constexpr std::string_view SUDOKU_DESELECT_ALL = "Sudoku_DeselectAll";
    // Argument: the selected digit character.
    static constexpr std::string_view SUDOKU_SELECT_SIMILAR = "Sudoku_SelectSimilar";
};

}  // namespace game
