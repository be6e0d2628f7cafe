#include "game/economy/PopupShop.h"

#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/ItemGoldShop.h"
#include "game/economy/ListGoldShop.h"
#include "game/front_end/PopupKit.h"

namespace game {

namespace {
constexpr engine::Vec2 kHullSize{960, 1400};
constexpr engine::Vec2 kTabPosition{0, 560};
constexpr engine::Vec2 kTabSize{420, 110};
constexpr engine::Vec2 kScrollPosition{0, -90};
constexpr engine::Vec2 kScrollSize{880, 1130};
constexpr float kItemSpacing = 24;
constexpr std::string_view kTitle = "فروشگاه";
constexpr std::string_view kGoldTabLabel = "پیوژ";
}  // namespace

PopupShop& PopupShop::Build(engine::GameObject& parent) {
    engine::Runtime& runtime = parent.GetRuntime();
    auto& popup = PopupKit::MakePopup<PopupShop>(parent, "PopupShop");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, std::string(kTitle));
    popup.ActiveTabSprite = PopupKit::LoadSprite(runtime, "TabActive");
    popup.InactiveTabSprite = PopupKit::LoadSprite(runtime, "TabInactive");

    engine::Image& tab =
        PopupKit::AddImage(hull, "GoldShopTab", "TabInactive", kTabPosition, kTabSize);
    tab.SetRaycastTarget(false);
    PopupKit::AddText(tab.GetGameObject(), "Label", std::string(kGoldTabLabel), {}, kTabSize);
    popup.GoldShopTab = &tab;

    engine::GameObject& scroll =
        PopupKit::AddRect(hull, "ScrollGoldShop", kScrollPosition, kScrollSize);
    // A clear image so that drags anywhere in the viewport reach the scroll view.
    scroll.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
    auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
    engine::GameObject& content = scroll.CreateChild("Content");
    content.GetTransform().SetPivot({0.5f, 1.0f});
    content.GetTransform().SetLocalPosition({0, kScrollSize.y / 2});
    content.GetTransform().SetSize(kScrollSize);
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(kItemSpacing);
    layout.SetChildAlignment(engine::ChildAlignment::UpperCenter);
    layout.SetFitContent(true);
    scrollRect.SetContent(&content);
    popup.ScrollGoldShop = &scroll;

    auto& list = scroll.AddComponent<ListGoldShop>();
    list.itemTemplate = &ItemGoldShop::BuildTemplate;
    list.content = &content;
    return popup;
}

void PopupShop::Start() {
    BasePopup::Start();
    if (GoldShopTab)
        GoldShopTab->SetSprite(ActiveTabSprite);
    if (AvatarTab)
        AvatarTab->SetSprite(InactiveTabSprite);
    if (ScrollGoldShop)
        ScrollGoldShop->SetActive(true);
    if (ScrollAvatar)
        ScrollAvatar->SetActive(false);
}

}  // namespace game
