#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/di/Injectable.h"
#include "engine/input/MouseHandler.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {
class Animator;
}

namespace game {

class Pan;
class VexaSfx;

// The hammer beside the wheel: a tap plays its strike; the strike's moment
// plays the stone-hit sound and shuffles the wheel.
class HammerClick : public engine::Component,
                    public engine::Injectable,
                    public engine::MouseHandler {
public:
    static constexpr const char* kStrikeTrigger = "Strike";
    static constexpr const char* kStrikeEvent = "PlaySfx";

    // Scene data: the hammer's animator, with a strike state whose event is
    // kStrikeEvent.
    engine::Ref<engine::Animator> animation;

    void OnMouseUpAsButton() override;
    // The strike's animation event.
    void PlaySfx();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    VexaSfx* vexaSfx_ = nullptr;  // application-wide
    engine::Ref<Pan> pan_;
};

}  // namespace game
