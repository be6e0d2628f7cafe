#pragma once

#include <functional>
#include <string>

namespace game {

// Sets the match-found and matchmaking-failed listeners, replacing the last pair.
// A listener that belongs to an object captures a weak handle to it.
class IRegisterMatchMakingEvents {
public:
    virtual ~IRegisterMatchMakingEvents() = default;
    using OnSucceed =
        std::function<void(std::string displayName, std::string avatar, int levelNumber)>;
    virtual void Invoke(OnSucceed onSucceed, std::function<void()> onFailed) = 0;
};

}  // namespace game
