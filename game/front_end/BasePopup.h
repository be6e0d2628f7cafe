#pragma once

#include <cstdint>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class Image;
class TaskScheduler;
class TweenManager;
}  // namespace engine

namespace game {

// The base of the game's modal popups: a dark overlay fades in behind a
// window (the hull) that bounces open, and the reverse on closing. The popup's
// object starts inactive; Open activates it after a moment, Close deactivates
// it at the end. Open and Close are not serialised against each other.
class BasePopup : public engine::Component, public engine::Injectable {
public:
    static constexpr double kOpenDelay = 0.03;
    static constexpr float kStartScale = 0.7f;
    static constexpr float kOverlayFade = 0.2f;
    static constexpr float kHullMove = 0.4f;

    // Scene data: the close button (may be absent), the window, the overlay.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> hull;
    engine::Ref<engine::Image> blackOverlay;
    bool hasCloseButton = true;

    // From the start of Open to the end of Close; other parts poll it.
    bool IsOpened = false;
    // Grows with every Open of any popup, so the newest open popup is known.
    std::uint64_t OpenedOrder() const { return openedOrder_; }

    // The overlay's alpha when open.
    virtual float blackOverlayOpacity() const { return 0.85f; }
    // Asynchronous; nobody waits for it.
    virtual void Open();
    // Completes once the popup is hidden.
    virtual engine::Task<> Close(bool animated = true);

    void ShowCloseButton();
    void HideCloseButton();

protected:
    // Overrides call it first.
    void Inject(engine::Resolver& resolver) override;
    // Wires the close button to Close(true); overrides call it first.
    void Start() override;

private:
    engine::Task<> OpenImp();
    engine::Task<> CloseImp(bool animated);
    // Stops the running overlay and hull animations, so the next one starts
    // from where they are.
    void KillAnimations();

    static inline std::uint64_t opens_ = 0;
    std::uint64_t openedOrder_ = 0;
    // Engine services.
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
