#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/core/SimpleSingleton.h"

namespace game {

// The player's nickname, kept in the player-prefs string "nickname". Until one is
// stored it is the legacy preference row's (even empty), else the default nickname.
// The database must be open at the first use.
class NicknameManager : public SimpleSingleton<NicknameManager> {
public:
    static constexpr std::string_view prefKey = "nickname";
    // Other players see it as the account's display name, so it stays one short line.
    static constexpr std::size_t kMaxLength = 24;

    const std::string& Nickname() const { return nickname_; }
    // Stores the nickname as Clean gives it, in memory and in player prefs.
    void Set(std::string_view nickname);

    // The text without control characters (line breaks included), cut at kMaxLength
    // code points, invalid UTF-8 replaced. An empty text stays empty.
    static std::string Clean(std::string_view nickname);

protected:
    void Init() override { Load(); }

private:
    void Load();

    std::string nickname_;
};

}  // namespace game
