/*
 * Lays out the ban notice and connects its two support buttons to the addresses SupportUrl takes
 * from the app's settings. Build creates the widgets and stores the button references, Inject
 * fetches the engine services, and Awake needs both, so it must run last. Awake also loads the ban
 * scene.
 */
#include "game/game_server/PopupBan.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Intents.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ImgAssetName.h"
#include "game/core/UserMessages.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/SupportUrl.h"
#include "game/game_server/BanScene.h"

namespace game {
namespace {

constexpr engine::Vec2 kHull{920, 1060};
constexpr engine::Vec2 kIcon{220, 220};
constexpr float kIconY = 290;
constexpr engine::Vec2 kMessageCentre{0, 10};
constexpr engine::Vec2 kMessageSize{780, 300};
constexpr engine::Vec2 kButton{640, 140};
// The button centres lie 170 apart and each button is 140 high, which leaves a gap of 30. Changing
// the height or either position changes that gap.
constexpr float kTelegramY = -250;
constexpr float kEitaaY = -420;
constexpr std::string_view kTitle = "تعلیق حساب";
constexpr std::string_view kTelegramLabel = "پشتیبانی در تلگرام";
constexpr std::string_view kEitaaLabel = "پشتیبانی در ایتا";

}  // namespace

PopupBan& PopupBan::Build(engine::GameObject& parent) {
    PopupBan& popup = PopupKit::MakePopup<PopupBan>(parent, "PopupBan");
    popup.hasCloseButton = false;
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, false, std::string(kTitle));
    PopupKit::AddImage(hull, "Icon", ImgAssetName::SUPPORT, {0, kIconY}, kIcon, {"Icon"})
        .SetPreserveAspect(true);
    PopupKit::AddText(hull, "Message", std::string(UserMessages::YOUREBANNED), kMessageCentre,
                      kMessageSize);
    // Awake wires the clicks through this reference and the next, so both must be set before the
    // popup is activated.
    popup.telegram = &PopupKit::AddTextButton(
        hull, "Telegram", "SquareBlue", std::string(kTelegramLabel), {0, kTelegramY}, kButton);
    popup.eitaa = &PopupKit::AddTextButton(hull, "Eitaa", "SquareGreen", std::string(kEitaaLabel),
                                           {0, kEitaaY}, kButton);
    return popup;
}

void PopupBan::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    intents_ = &resolver.Resolve<engine::Intents>();
    settings_ = &resolver.Resolve<engine::AppInfo>();
}

// Dereferences the two service pointers without a check, so Inject must have filled them.
void PopupBan::Awake() {
    SupportUrl::OpenOnClick(telegram.Get(), *intents_, SupportUrl::Telegram(*settings_));
    SupportUrl::OpenOnClick(eitaa.Get(), *intents_, SupportUrl::Eitaa(*settings_));
    GetRuntime().LoadScene(BanScene::kName);
}

}  // namespace game
