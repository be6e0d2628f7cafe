#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class GameObject;
}

namespace game {

class PopupRateUs;
class RateUsHistory;

// Marks the game rated and opens its store page, on pointer down; no click sound.
class BtnRateApp final : public engine::Component,
                         public engine::Injectable,
                         public engine::PointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<RateUsHistory> rateUsHistory;
};

// The same from the rate-us popup, which closes first.
class BtnRateUsForPopupRate final : public engine::Component,
                                    public engine::Injectable,
                                    public engine::PointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& data) override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnDestroy() override { rating_ = {}; }

private:
    engine::Task<> Rate();

    engine::Ref<RateUsHistory> rateUsHistory;
    // The button sits on the popup, which its row makes when first asked for.
    engine::Lazy<PopupRateUs> popupRateUs;
    engine::Task<> rating_;
};

// Puts the rate button on the main button of the rate-us popup that the front
// end's shared objects hold under `root`.
void EquipRateUsPopup(engine::GameObject& root);

}  // namespace game
