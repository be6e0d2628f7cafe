#include "game/front_end/LogicFreePopups.h"

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/front_end/PopupKit.h"

namespace game {
namespace {
constexpr engine::Vec2 kHull{900, 860};
constexpr engine::Vec2 kStar{110, 110};
constexpr engine::Vec2 kButton{420, 128};
constexpr std::string_view kTitle = "امتیاز به بازی";
// Kept whole: the formatter measures Persian by bytes and splits it unevenly.
// clang-format off
constexpr std::string_view kMessage =
    "اگر از بازی لذت می‌برید، با امتیازی که در فروشگاه می‌دهید به ما دلگرمی بدهید.";
// clang-format on
constexpr std::string_view kRate = "امتیاز می‌دهم";
}  // namespace

PopupRateUs& PopupRateUs::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupRateUs>(parent, "PopupRateUs");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true, std::string(kTitle));
    for (int i = 0; i < 5; ++i) {
        PopupKit::AddImage(hull, "Star" + std::to_string(i + 1), "Star", {(i - 2) * 130.0f, 200},
                           kStar);
    }
    PopupKit::AddText(hull, "Message", std::string(kMessage), {0, -20}, {kHull.x - 160, 260});
    popup.rateButton = &PopupKit::AddTextButton(hull, "Rate", "SquareYellow", std::string(kRate),
                                                {0, -kHull.y / 2 + 140}, kButton)
                            .GetGameObject();
    return popup;
}

}  // namespace game
