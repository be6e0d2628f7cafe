#pragma once

namespace game {

// Hears that an offline grid is complete (the offline level flow's victory).
class IOfflineRightGuessCounter {
public:
    virtual ~IOfflineRightGuessCounter() = default;
    virtual void Victory() = 0;
};

// Hears the online match's progress: each completed answer, then the complete grid.
class IOnlinePlayerCorrectCounter {
public:
    virtual ~IOnlinePlayerCorrectCounter() = default;
    virtual void Increment() = 0;
    virtual void Victory() = 0;
};

}  // namespace game
