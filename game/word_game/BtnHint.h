#pragma once

#include "engine/di/Injectable.h"
#include "engine/input/MouseHandler.h"
#include "engine/runtime/Component.h"

namespace game {

class HintMechanism;

// The hint button beside the wheel: a tap on its collider that does not land
// on the interface uses a hint.
class BtnHint : public engine::Component, public engine::Injectable, public engine::MouseHandler {
public:
    void OnMouseUpAsButton() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    HintMechanism* hintMechanism_ = nullptr;  // the scene container's
};

}  // namespace game
