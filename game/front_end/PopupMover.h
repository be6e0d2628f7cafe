#pragma once

#include <functional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/EventHandler.h"

namespace engine {
class TaskScheduler;
class TweenManager;
}  // namespace engine

namespace game {

// Where a window waits while closed; flags, so two may combine.
enum class Directions : int { None = 0, Top = 1, Bottom = 2, Left = 4, Right = 8 };
constexpr Directions operator|(Directions a, Directions b) {
    return static_cast<Directions>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(Directions value, Directions flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

enum class PopupMovingType { Position = 0, scale = 1, Immediate = 2 };

// Moves a popup's window in and out. One move at a time: Come waits for a
// running move, Go is dropped while one runs. Every scene load force-closes it.
class PopupMover final : public engine::Component, public engine::Injectable {
public:
    static constexpr double kBusyPoll = 0.1;
    static constexpr float kClosedMargin = 100;

    engine::Ref<engine::GameObject> PopupWindow;
    Directions AnchorOpen = Directions::None;
    Directions AnchorClose = Directions::Bottom;
    float time = 0.3f;  // seconds of every move
    PopupMovingType Type = PopupMovingType::scale;
    std::function<void()> PostCloseAction;
    engine::Vec2 ScaleFromTo;

    bool IsBusy() const { return busy_; }

    // The window comes in; whatToDoAfterActivating runs once it is active.
    // The flag has no effect.
    engine::Task<> Come(std::function<void()> whatToDoAfterActivating,
                        bool shouldNotGoAfterSceneChange);
    engine::Task<> Come(std::function<void()> whatToDoAfterActivating,
                        std::function<void()> PostClose, bool shouldNotGoAfterSceneChange);
    // The window goes out, then PostCloseAction runs once.
    engine::Task<> Go();
    // Hides the window without the closing animation; the argument has no effect.
    engine::Task<> ForceClose(std::string param);

    // Where the window waits while closed: the window's height plus a margin
    // away from the centre for each flag (the height for the sides too).
    engine::Vec2 GetPosWithAnchor(Directions anchor) const;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void OnAnySceneLoaded();
    engine::Task<> ComeImp(std::function<void()> whatToDoAfterActivating);
    engine::Task<> GoImp();
    engine::Task<> ForceCloseImp();
    void SetWindowPosition(engine::Vec2 position);

    bool busy_ = false;

    // Engine services.
    engine::TaskScheduler* scheduler_ = nullptr;
    engine::TweenManager* tweens_ = nullptr;
};

}  // namespace game
