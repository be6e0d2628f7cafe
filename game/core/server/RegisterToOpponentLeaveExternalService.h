#pragma once

#include <functional>

namespace game {

// Adds an opponent-left listener for the rest of the run; a listener that
// belongs to an object captures a weak handle to it.
class RegisterToOpponentLeaveExternalService {
public:
    virtual ~RegisterToOpponentLeaveExternalService() = default;
    virtual void Invoke(std::function<void()> listener) = 0;
};

}  // namespace game
