/*
 * Puts the support popup together in code and makes its two buttons open the messengers' channels.
 * Build creates the frame, icon, text and buttons and keeps the buttons in the popup. Inject
 * stores the two engine services, and Awake joins buttons and services through SupportUrl.
 */
#include "game/front_end/PopupSupport.h"

#include "engine/di/Resolver.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Intents.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/SupportUrl.h"

namespace game {
namespace {

constexpr engine::Vec2 kHull{860, 760};
constexpr engine::Vec2 kButton{520, 140};
constexpr const char* kTitle = "پشتیبانی";
constexpr const char* kText =
    "سوال یا مشکلی دارید؟ در یکی از این پیام‌رسان‌ها با ما در "
    "میان "
    "بگذارید.";

}  // namespace

PopupSupport& PopupSupport::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupSupport>(parent, "PopupSupport");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true, kTitle);
    PopupKit::AddImage(hull, "Icon", "Support", {0, 200}, {130, 130}, {"Icon"});
    PopupKit::AddText(hull, "Text", kText, {0, 40}, {720, 150});
    popup.telegram =
        &PopupKit::AddTextButton(hull, "Telegram", "SquareBlue", "تلگرام", {0, -110}, kButton);
    popup.eitaa =
        &PopupKit::AddTextButton(hull, "Eitaa", "SquareOrange", "ایتا", {0, -270}, kButton);
    return popup;
}

void PopupSupport::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    intents_ = &resolver.Resolve<engine::Intents>();
    settings_ = &resolver.Resolve<engine::AppInfo>();
}

void PopupSupport::Awake() {
    // Needs Inject to have run, since both services are dereferenced here. The link is read from
    // the settings once, now, and handed to the listener. A button reference that is still empty
    // is passed on as null, which OpenOnClick ignores.
    SupportUrl::OpenOnClick(telegram.Get(), *intents_, SupportUrl::Telegram(*settings_));
    SupportUrl::OpenOnClick(eitaa.Get(), *intents_, SupportUrl::Eitaa(*settings_));
}

}  // namespace game
