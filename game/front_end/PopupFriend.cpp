/*
 * Builds the friends popup in code and registers that builder under the path made from
 * Paths::POPUPS and the type name. The builder puts the popup and its mover on a full-screen root
 * and hangs the window, with header, icon, message and close button, beneath it. Only the window
 * is scaled to 0 and deactivated, and it is the window that the mover is given to bring in and
 * out.
 */
#include "game/front_end/PopupFriend.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/core/Paths.h"
#include "game/front_end/PopupKit.h"

namespace game {
namespace {

constexpr engine::Vec2 kWindow{900, 900};
constexpr std::string_view kTitle = "دوستان";
// Kept whole: the formatter measures Persian by bytes and splits it unevenly.
// clang-format off
constexpr std::string_view kMessage =
    "به‌زودی می‌توانید دوستانتان را به بازی دعوت کنید و با آن‌ها مسابقه بدهید.";
// clang-format on

// A dimmed screen with the window, which starts closed (scale 0, inactive).
engine::GameObject& BuildPopupFriend(engine::GameObject& parent) {
    engine::GameObject& root = PopupKit::AddRect(parent, "PopupFriend", {0, 0}, PopupKit::kScreen);
    auto& popup = root.AddComponent<PopupFriend>();
    auto& mover = root.AddComponent<PopupMover>();

    engine::Image& window = PopupKit::AddImage(root, "Window", "PopupPanel", {0, 0}, kWindow);
    window.SetRaycastTarget(true);
    engine::GameObject& hull = window.GetGameObject();
    // The header's centre lies on the window's top edge (y = 450), so half of its 150 units stands
    // above the window.
    engine::Image& header =
        PopupKit::AddImage(hull, "Header", "PopupHeader", {0, kWindow.y / 2}, {720, 150});
    engine::Text& title = PopupKit::AddText(header.GetGameObject(), "Title", std::string(kTitle),
                                            {0, 8}, {620, 150}, 54);
    title.SetColor(Palette::kCream);
    title.SetOutline(4, Palette::kInk);
    PopupKit::AddImage(hull, "Icon", "Friends", {0, 150}, {240, 240}).SetPreserveAspect(true);
    PopupKit::AddText(hull, "Message", std::string(kMessage), {0, -150}, {kWindow.x - 160, 300});
    engine::Button& close = PopupKit::AddCloseButton(hull);
    // The listener holds a Ref and tests it, so a press that arrives after the popup is gone does
    // nothing.
    close.OnClick().AddListener([self = engine::Ref<PopupFriend>(&popup)] {
        if (self)
            self->Close().Forget();
    });
    // The mover's opening tween names only its target scale, 1, so the starting scale has to be
    // set here.
    hull.GetTransform().SetLocalScale(0);
    hull.SetActive(false);

    mover.PopupWindow = &hull;
    mover.Type = PopupMovingType::scale;
    mover.time = 0.3f;
    popup.mover = &mover;
    return root;
}

}  // namespace

void RegisterPopupTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(Paths::POPUPS) + std::string(PopupFriend::TypeName),
                       &BuildPopupFriend);
}

}  // namespace game
