#pragma once

namespace game {

// The ban as the load screen sees it: true when a ban recorded earlier was
// still running when this run started. The load screen then does not go on
// to the main menu; the ban popup has already taken the player to the ban scene.
class IBanManager {
public:
    virtual ~IBanManager() = default;
    virtual bool IsBanned() const = 0;
};

}  // namespace game
