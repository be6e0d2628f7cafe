/*
 * Covers the screen with a shaded layer and a message while something is pending. Build puts the
 * component on an outer object and the visible part on a child cover, so hiding the cover leaves
 * the component active. Awake registers the instance as the latest one and hooks scene unloading
 * to hide it. SetActive wraps the coroutine that does the showing, the text and the optional timed
 * hiding.
 */
#include "game/front_end/PleaseWaitOverlay.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/front_end/PopupKit.h"

namespace game {
namespace {
constexpr engine::Vec2 kBox{800, 160};
}

void PleaseWaitOverlay::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

PleaseWaitOverlay& PleaseWaitOverlay::Build(engine::GameObject& parent) {
    engine::GameObject& object = parent.CreateChild("PleaseWaitOverlay");
    object.GetTransform().SetSize(PopupKit::kScreen);
    auto& component = object.AddComponent<PleaseWaitOverlay>();

    engine::GameObject& cover = PopupKit::AddRect(object, "Overlay", {0, 0}, PopupKit::kScreen);
    cover.SetActive(false);
    engine::Color shade = Palette::kShade;
    shade.a = 0.7f;
    cover.AddComponent<engine::Image>().SetColor(shade);  // takes every press while shown
    engine::Image& box = PopupKit::AddImage(cover, "Box", "ToastBackground", {0, 0}, kBox);
    engine::Text& text =
        PopupKit::AddText(box.GetGameObject(), "Message", std::string(kDefaultMessage), {0, 0},
                          {kBox.x - 80, kBox.y - 40});
    text.SetColor(Palette::kCream);
    component.msg = &text;
    component.overlay = &cover;
    return component;
}

void PleaseWaitOverlay::Awake() {
    GetRuntime().State().Get<Latest>().overlay = engine::Ref<PleaseWaitOverlay>(this);
    GetRuntime().AddSceneUnloadedHook(
        [self = engine::Ref<PleaseWaitOverlay>(this)](engine::Scene&) {
            if (self)
                self->SetActive(false, "", true).Forget();
        });
}

engine::Task<> PleaseWaitOverlay::SetActive(bool activeStatus, std::string customMsg,
                                            bool autoDeactivation) {
    // Binding ties the task to this component, since the coroutine goes on using its members after
    // the delay.
    return SetActiveImp(activeStatus, std::move(customMsg), autoDeactivation)
        .BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> PleaseWaitOverlay::SetActiveImp(bool activeStatus, std::string customMsg,
                                               bool autoDeactivation) {
    if (overlay)
        overlay->SetActive(activeStatus);
    // Hiding needs neither a text nor a timer.
    if (!activeStatus)
        co_return;
    // The text is set on every showing, so a custom message from an earlier call does not linger.
    if (msg)
        msg->SetText(customMsg.empty() ? std::string(kDefaultMessage) : std::move(customMsg));
    if (autoDeactivation) {
        co_await scheduler_->Delay(kAutoDeactivation);
        // Checked again because the cover may have been destroyed during the ten seconds.
        if (overlay)
            overlay->SetActive(false);
    }
}

}  // namespace game
