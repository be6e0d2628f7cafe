#pragma once

#include <functional>

namespace game {

// Sets the opponent-progress listener, replacing the last one.
class RegisterToProgressEvent {
public:
    virtual ~RegisterToProgressEvent() = default;
    virtual void Invoke(std::function<void(int progress)> listener) = 0;
};

}  // namespace game
