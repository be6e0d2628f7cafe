#pragma once

#include <functional>
#include <string>

namespace game {

// Sets the opponent-chat listener, replacing the last one.
class RegisterToChatEvent {
public:
    virtual ~RegisterToChatEvent() = default;
    virtual void Invoke(std::function<void(std::string text)> listener) = 0;
};

}  // namespace game
