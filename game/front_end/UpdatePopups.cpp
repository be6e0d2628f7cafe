/*
 * Builds two prompts from one template; they differ in type, name and whether the frame has a
 * close button. BuildPrompt creates the button and stores it in updateButton, and Start later
 * attaches the click listener. The listener makes the address from the services that Inject
 * fetched, so Inject has to run before the first click.
 */
#include "game/front_end/UpdatePopups.h"

#include <string_view>

#include "engine/di/Resolver.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UserMessages.h"
#include "game/front_end/PopupKit.h"

namespace game {
namespace {

constexpr engine::Vec2 kHull{900, 760};
constexpr engine::Vec2 kButton{420, 128};
constexpr std::string_view kUpdateStore = "bazaar";
constexpr std::string_view kTitle = "نسخه تازه";
constexpr std::string_view kUpdate = "به‌روزرسانی";

template <class P>
P& BuildPrompt(engine::GameObject& parent, const char* name, bool withCloseButton) {
    P& popup = PopupKit::MakePopup<P>(parent, name);
    engine::GameObject& hull =
        PopupKit::BuildFrame(popup, kHull, withCloseButton, std::string(kTitle));
    // The text is 900 - 160 = 740 wide, which leaves 80 units free on either side of the hull.
    PopupKit::AddText(hull, "Message", std::string(UserMessages::UPDATE_REQUIRED), {0, 40},
                      {kHull.x - 160, 360});
    // Placed from the hull's lower edge: -760 / 2 + 140 puts the button's centre at y = -240.
    popup.updateButton = &PopupKit::AddTextButton(
        hull, "Update", "SquareGreen", std::string(kUpdate), {0, -kHull.y / 2 + 140}, kButton);
    return popup;
}

}  // namespace

void UpdatePromptPopup::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    app_ = &resolver.Resolve<engine::AppInfo>();
    intents_ = &resolver.Resolve<engine::Intents>();
}

std::string UpdatePromptPopup::UpdateUrl() const {
    return app_->StorePage(kUpdateStore) + app_->applicationId;
}

void UpdatePromptPopup::Start() {
    BasePopup::Start();
    if (!updateButton)
        return;
    // The listener holds the popup weakly, so a click that arrives after the popup is destroyed
    // does nothing.
    updateButton->OnClick().AddListener([self = engine::Ref<UpdatePromptPopup>(this)] {
        if (!self)
            return;
        const std::string url = self->UpdateUrl();
        if (!self->intents_->OpenUrl(url))
            engine::Log::Warning("The update page '" + url + "' could not be opened");
    });
}

PopupUpdate& PopupUpdate::Build(engine::GameObject& parent) {
    return BuildPrompt<PopupUpdate>(parent, "PopupUpdate", true);
}

PopupForceUpdate& PopupForceUpdate::Build(engine::GameObject& parent) {
    return BuildPrompt<PopupForceUpdate>(parent, "PopupForceUpdate", false);
}

}  // namespace game
