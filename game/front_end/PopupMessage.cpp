/*
 * Builds the two icon message popups from one template that differs only in component type, name,
 * window size and icon size. The icon and text places are computed from those sizes, and both
 * parts are wired into the popup with the text still empty, to be filled when a message is shown.
 */
#include "game/front_end/PopupMessage.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/PopupKit.h"

namespace game {
namespace {

constexpr engine::Vec2 kHull{900, 820};
constexpr engine::Vec2 kBigHull{960, 1400};
constexpr engine::Vec2 kIcon{240, 240};
constexpr engine::Vec2 kBigIcon{200, 200};

// Icon in the upper part of the window, the text filling the rest.
template <class P>
P& BuildIconMessage(engine::GameObject& parent, const char* name, engine::Vec2 hullSize,
                    engine::Vec2 iconSize) {
    P& popup = PopupKit::MakePopup<P>(parent, name);
    engine::GameObject& hull = PopupKit::BuildFrame(popup, hullSize, true);
    // The icon's top edge is 90 units below the window's. For kHull that gives 410 - 120 - 90 =
    // 200.
    const float iconY = hullSize.y / 2 - iconSize.y / 2 - 90;
    engine::Image& icon = PopupKit::AddImage(hull, "Icon", "Cross", {0, iconY}, iconSize, {"Icon"});
    icon.SetPreserveAspect(true);
    // The text area runs from 30 units below the icon to 80 above the window's bottom edge. For
    // kHull it spans 50 down to -330, so the text is 380 high and centred at y = -140.
    const float textTop = iconY - iconSize.y / 2 - 30;
    const float textBottom = -hullSize.y / 2 + 80;
    popup.featuredImage = &icon;
    popup.messageText = &PopupKit::AddText(hull, "Message", "", {0, (textTop + textBottom) / 2},
                                           {hullSize.x - 140, textTop - textBottom});
    return popup;
}

}  // namespace

PopupMessage& PopupMessage::Build(engine::GameObject& parent) {
    return BuildIconMessage<PopupMessage>(parent, "PopupMessage", kHull, kIcon);
}

void PopupMessage::ShowMessage(std::string_view msg, std::string_view imgName) {
    Show(std::string(msg), std::string(imgName)).Forget();
}

PopupBigMessage& PopupBigMessage::Build(engine::GameObject& parent) {
    return BuildIconMessage<PopupBigMessage>(parent, "PopupBigMessage", kBigHull, kBigIcon);
}

}  // namespace game
