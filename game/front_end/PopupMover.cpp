/*
 * Opens and closes a popup window with scale tweens, run as coroutines that share the busy_ flag.
 * Come, Go and ForceClose each start a private coroutine and bind it to this mover, whose members
 * it uses again after waiting. Come and Go announce themselves on the observer bus, set busy_ for
 * the length of the tween and then clear it. The services are resolved in Inject, which has to run
 * before the first move.
 */
#include "game/front_end/PopupMover.h"

#include <cmath>
#include <utility>

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectAnchors.h"
#include "game/core/EventNames.h"
#include "game/core/Mechanism.h"
#include "game/core/Observer/VexaObserver.h"

namespace game {
namespace {
constexpr std::string_view kOnOpenPopup = "OnOpenPopup";
constexpr std::string_view kOnClosePopup = "OnClosePopup";

// Cuts a duration down to whole milliseconds, still expressed in seconds: 0.3f gives 0.3, and
// 0.0015 gives 0.001.
double Milliseconds(float seconds) {
    return std::floor(static_cast<double>(seconds) * 1000) / 1000;
}
}  // namespace

void PopupMover::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void PopupMover::Start() {
    // A pair left at its zero default becomes {0, 1}; values set beforehand are kept.
    if (ScaleFromTo == engine::Vec2{})
        ScaleFromTo.y = 1;
    // Static, so it survives scene unloads; it dies with this mover.
    Mechanism::Ins().Listen(EventNames::ON_EVERY_SCENE_LOAD,
                            EventHandler(*this, &PopupMover::OnAnySceneLoaded), 0, true, false);
}

void PopupMover::OnAnySceneLoaded() {
    ForceClose("").Forget();
}

engine::Task<> PopupMover::Come(std::function<void()> whatToDoAfterActivating, bool) {
    return ComeImp(std::move(whatToDoAfterActivating)).BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> PopupMover::Come(std::function<void()> whatToDoAfterActivating,
                                std::function<void()> PostClose, bool shouldNotGoAfterSceneChange) {
    // Replaces the stored action; the shorter overload leaves it as it was.
    PostCloseAction = std::move(PostClose);
    return Come(std::move(whatToDoAfterActivating), shouldNotGoAfterSceneChange);
}

engine::Task<> PopupMover::ComeImp(std::function<void()> whatToDoAfterActivating) {
    // Nothing suspends between leaving this loop and setting busy_, so if several calls are
    // waiting, the first to resume takes the turn and the others keep polling.
    while (busy_)
        co_await scheduler_->Delay(kBusyPoll);
    Observer::VexaObserver::Fire(kOnOpenPopup);
    busy_ = true;
    if (PopupWindow)
        PopupWindow->SetActive(true);
    // Runs with the window active but before its tween starts, so the callback can fill in content
    // before the window grows.
    if (whatToDoAfterActivating)
        whatToDoAfterActivating();
    if (PopupWindow) {
        tweens_->Scale(*PopupWindow, 1, time).SetEase(engine::Ease::OutBounce);
    }
    // The wait matches the tween's length rather than watching the tween, so it also passes when
    // there is no window.
    co_await scheduler_->Delay(Milliseconds(time));
    busy_ = false;
}

engine::Task<> PopupMover::Go() {
    return GoImp().BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> PopupMover::GoImp() {
    // A dropped close fires no event and leaves PostCloseAction stored for a later one.
    if (busy_)
        co_return;
    Observer::VexaObserver::Fire(kOnClosePopup);
    busy_ = true;
    if (PopupWindow) {
        PopupWindow->SetActive(true);
        tweens_->Scale(*PopupWindow, 0, time).SetEase(engine::Ease::OutBounce);
    }
    co_await scheduler_->Delay(Milliseconds(time));
    // The flag is cleared and the window hidden before the action runs, so an action that opens
    // the popup again neither waits for this move nor has its window hidden by it.
    busy_ = false;
    if (PopupWindow)
        PopupWindow->SetActive(false);
    // The member is emptied before the call, so an action that stores a new PostCloseAction does
    // not lose it.
    if (std::function<void()> action = std::exchange(PostCloseAction, nullptr))
        action();
}

engine::Task<> PopupMover::ForceClose(std::string) {
    return ForceCloseImp().BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> PopupMover::ForceCloseImp() {
    // Scaling windows are centred and hidden at once. The other types jump to their closed place
    // and are hidden after the usual duration. Neither way fires the close event or runs
    // PostCloseAction.
    if (Type == PopupMovingType::scale) {
        GetTransform().SetPosition({0, 0});
        SetWindowPosition({0, 0});
        if (PopupWindow)
            PopupWindow->SetActive(false);
        co_return;
    }
    SetWindowPosition(GetPosWithAnchor(AnchorClose));
    co_await scheduler_->Delay(Milliseconds(time));
    busy_ = false;
    if (PopupWindow)
        PopupWindow->SetActive(false);
}

// Flags add up: with a window 820 high, d is 920, so Bottom gives (0, -920) and Top with Right
// gives (920, 920). Opposite flags cancel out, and without a window only the margin counts.
engine::Vec2 PopupMover::GetPosWithAnchor(Directions anchor) const {
    const float height = PopupWindow ? PopupWindow->GetTransform().Size().y : 0;
    const float d = height + kClosedMargin;
    engine::Vec2 position;
    if (HasFlag(anchor, Directions::Top))
        position.y += d;
    if (HasFlag(anchor, Directions::Bottom))
        position.y -= d;
    if (HasFlag(anchor, Directions::Left))
        position.x -= d;
    if (HasFlag(anchor, Directions::Right))
        position.x += d;
    return position;
}

void PopupMover::SetWindowPosition(engine::Vec2 position) {
    if (!PopupWindow)
        return;
    // A window with RectAnchors is moved through them, so the position is relative to its anchors;
    // otherwise it is a local position.
    if (auto* anchors = PopupWindow->GetComponent<engine::RectAnchors>())
        anchors->SetAnchoredPosition(position);
    else
        PopupWindow->GetTransform().SetLocalPosition(position);
}

}  // namespace game
