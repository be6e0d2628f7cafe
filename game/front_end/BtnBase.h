#pragma once

#include "engine/di/Injectable.h"
#include "engine/input/MouseHandler.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class VexaSfx;

// The base of the interface's buttons: a click plays the button sound (unless muted),
// then the button's own action. Subclasses that inject more call BtnBase::Inject first.
class BtnBase : public engine::Component,
                public engine::Injectable,
                public engine::PointerClickHandler {
public:
    bool MuteSfx = false;  // scene data

    void OnPointerClick(const engine::PointerEventData& data) override;
    virtual void ClickAction() = 0;

protected:
    void Inject(engine::Resolver& resolver) override;

    engine::Ref<VexaSfx> vexaSfx;
};

// The base of clickable objects of the world (with a Collider2D): a press plays the
// button sound and acts, unless the pointer is over the interface, which then has it.
class WorldBtnBase : public engine::Component,
                     public engine::Injectable,
                     public engine::MouseHandler {
public:
    void OnMouseDown() override;
    virtual void Act() = 0;

protected:
    void Inject(engine::Resolver& resolver) override;

    engine::Ref<VexaSfx> vexaSfx;
};

}  // namespace game
