/*
 * Holds small interface helpers, two of which work after a delay: one copies an input field's
 * text, the other stops a scroll view and returns its content to the top. Their tasks are kept in
 * members, so a new call replaces one still waiting.
 */
#include "game/front_end/InterfaceWidgets.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Transform.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

void InputRtlSync::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void InputRtlSync::OnUpdate() {
    copying_ = Copy();
}

engine::Task<> InputRtlSync::Copy() {
    co_await scheduler_->Delay(kDelaySeconds);
    // Looked up after the delay, since either object may be gone by then.
    engine::InputField* field = refrence.Get();
    engine::Text* text = rtlText.Get();
    if (field != nullptr && text != nullptr)
        text->SetText(field->GetText());
}

std::string InputText::GetValue() const {
    const engine::Text* text = textInput.Get();
    return text != nullptr ? text->GetText() : std::string();
}

void TabColorChange::ActivateTab(engine::Image& tab) {
    // Resets the listed tabs first, so the chosen one ends up active even though it may be among
    // them.
    for (const engine::Ref<engine::Image>& each : Tabs) {
        if (engine::Image* image = each.Get())
            image->SetSprite(inactive);
    }
    tab.SetSprite(active);
}

void VerticalZeroMaker::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void VerticalZeroMaker::OnEnable() {
    resetting_ = Reset();
}

engine::Task<> VerticalZeroMaker::Reset() {
    co_await scheduler_->Delay(kDelaySeconds);
    // Clears only the vertical speed, so leftover scrolling does not carry the content away from
    // the zero set below.
    if (engine::ScrollRect* scroll = sc.Get())
        scroll->SetVelocity({scroll->Velocity().x, 0});
    if (engine::GameObject* rect = _rect.Get()) {
        engine::Transform& transform = rect->GetTransform();
        transform.SetLocalPosition({transform.LocalPosition().x, 0});
    }
}

}  // namespace game
