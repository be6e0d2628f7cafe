#pragma once

#include <functional>

namespace game {

// Adds a listener called when the server refuses the login because the
// account is banned. Listeners stay for the rest of the run; one that belongs
// to an object captures a weak handle to it.
class RegisterToBanEvent {
public:
    virtual ~RegisterToBanEvent() = default;
    virtual void Invoke(std::function<void()> listener) = 0;
};

}  // namespace game
