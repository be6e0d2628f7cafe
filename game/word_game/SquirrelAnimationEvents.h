#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "game/core/ESfxKey.h"

namespace game {

class VexaSfx;

// On the mascot's animated object: its clips' "PlaySfx" events, whose argument
// is an ESfxKey name, play that sound.
class SquirrelAnimationEvents : public engine::Component, public engine::Injectable {
public:
    static constexpr const char* kPlaySfxEvent = "PlaySfx";

    void PlaySfx(ESfxKey key);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;

private:
    VexaSfx* vexaSfx = nullptr;  // application-wide, lives for the run
};

}  // namespace game
