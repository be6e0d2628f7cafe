#pragma once

#include "engine/runtime/Component.h"

namespace game {

// Whether the coming or current match is against a bot. The opponent search
// sets it right before it starts a bot match; unloading the match scene clears
// it, so the next search starts against nobody in particular.
class BotManager : public engine::Component {
public:
    bool IsPlayWithBot = false;

    void MakeItTrue() { IsPlayWithBot = true; }

protected:
    void Start() override;
};

}  // namespace game
