#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/front_end/BtnBase.h"

namespace game {

class TutManager;

// Ends the tutorial at once.
class BtnEndTutorial : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<TutManager> tutManager;
};

// A press anywhere on the darkened screen moves the tutorial on, without a sound.
class BtnTutNextStep : public engine::Component,
                       public engine::Injectable,
                       public engine::PointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<TutManager> tutManager;
};

}  // namespace game
