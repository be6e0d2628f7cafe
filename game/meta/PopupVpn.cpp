/*
 * Builds a notice with an exit button and lets it open once in a run: Open tests a flag in the
 * run's state, sets it and then calls the base popup, so a later call on another instance does
 * nothing.
 */
#include "game/meta/PopupVpn.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/GameRuntime.h"
#include "game/front_end/PopupKit.h"

namespace game {
namespace {
constexpr engine::Vec2 kHull{900, 700};
constexpr engine::Vec2 kTextCentre{0, 80};
constexpr engine::Vec2 kTextSize{760, 300};
constexpr engine::Vec2 kExitCentre{0, -200};
constexpr engine::Vec2 kExitSize{420, 130};

struct Shown {
    bool value = false;
};
}  // namespace

// Returns a reference, so Open can set the flag through it; the local type Shown picks the entry.
bool& PopupVpn::IsShown() {
    return GameRuntime::State().Get<Shown>().value;
}

PopupVpn& PopupVpn::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupVpn>(parent, "PopupVpn");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true);
    PopupKit::AddText(hull, "Text", kText, kTextCentre, kTextSize);
    popup.exitButton =
        &PopupKit::AddTextButton(hull, "Exit", "SquareRed", kExit, kExitCentre, kExitSize);
    return popup;
}

void PopupVpn::Open() {
    if (IsShown())
        return;
    IsShown() = true;
    BasePopup::Open();
}

void PopupVpn::Start() {
    BasePopup::Start();
    if (engine::Button* exit = exitButton.Get()) {
        // The Ref makes a click after the popup's end harmless.
        exit->OnClick().AddListener([self = engine::Ref<PopupVpn>(this)] {
            if (self)
                self->GetRuntime().Quit();
        });
    }
}

}  // namespace game
