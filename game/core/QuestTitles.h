#pragma once

#include <string_view>

namespace game {

// Persian endings of quest titles, keyed like the progression counters (a count goes
// before each). The letters are kept exactly, Arabic yeh (U+064A) included.
struct QuestTitles {
    static constexpr std::string_view PLAYING_OFFLINE = "دست بازي آفلاين انجام بده";
    static constexpr std::string_view PLAYING_ONLINE = "دست بازي آنلاين انجام بده";
    static constexpr std::string_view ONLINE_BOX_GOTTEN = "جعبه پیوژ باز کن";
    static constexpr std::string_view INVITATION_DONE = "تا از دوستات رو به بازي دعوت کن";
    static constexpr std::string_view ARENA_1_DONE = "بار آرنا اول رو تموم کن";
    static constexpr std::string_view ARENA_2_DONE = "بار آرنا دوم رو تموم کن";
    static constexpr std::string_view ARENA_3_DONE = "بار آرنا سوم رو تموم کن";
    static constexpr std::string_view EXTRA_WORD_FOUND = "تا کلمه اضافه پيدا کن";
};

}  // namespace game
