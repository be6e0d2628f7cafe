/*
 * Builds the shop window with one or two tabs and makes it open on the gold list. Build pairs a
 * tab with a scroll object that carries the list component, and with the avatar shop adds a
 * TabColorChange that both tap handlers share. Start then sets sprites and visibility through the
 * stored references, skipping absent ones, so a popup without the avatar tab takes the same path.
 */
#include "game/economy/PopupShop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/economy/AvatarShopItem.h"
#include "game/economy/AvatarShopList.h"
#include "game/economy/ItemGoldShop.h"
#include "game/economy/ListGoldShop.h"
#include "game/front_end/InterfaceWidgets.h"
#include "game/front_end/PopupKit.h"

namespace game {

namespace {
constexpr engine::Vec2 kHullSize{960, 1400};
constexpr engine::Vec2 kTabPosition{0, 560};
// With two tabs, right to left: the gold shop, then the avatars.
constexpr engine::Vec2 kGoldTabPosition{220, 560};
// Tab centres lie 440 apart and tabs are 420 wide, leaving a gap of 20. A lone tab is centred at
// kTabPosition instead.
constexpr engine::Vec2 kAvatarTabPosition{-220, 560};
constexpr engine::Vec2 kTabSize{420, 110};
// Clear of the window's frame at the bottom.
constexpr engine::Vec2 kScrollPosition{0, -75};
// Centred at -75, the list spans 475 to -625: 30 below the tabs, whose lower edge is at 505, and
// 75 above the hull's bottom at -700.
constexpr engine::Vec2 kScrollSize{880, 1100};
constexpr float kItemSpacing = 16;
constexpr std::string_view kTitle = "فروشگاه";
constexpr std::string_view kGoldTabLabel = "پیوژ";
constexpr std::string_view kAvatarTabLabel = "آواتار";

engine::Image& AddTab(engine::GameObject& hull, std::string name, std::string_view label,
                      engine::Vec2 position) {
    engine::Image& tab =
        PopupKit::AddImage(hull, std::move(name), "TabInactive", position, kTabSize);
    PopupKit::AddText(tab.GetGameObject(), "Label", std::string(label), {}, kTabSize);
    return tab;
}

// A tap on the tab marks it and shows its content instead of the other's.
void SwitchOnTap(engine::Image& tab, TabColorChange& tabs, engine::GameObject& shown,
                 engine::GameObject& hidden) {
    tab.SetRaycastTarget(true);
    // The listener outlives this call, so it holds Refs to the four objects. If one is gone the
    // whole tap is ignored, which keeps the marked tab and the visible list in agreement.
    tab.GetGameObject().AddComponent<engine::Button>().OnClick().AddListener(
        [tabRef = engine::Ref<engine::Image>(&tab), tabsRef = engine::Ref<TabColorChange>(&tabs),
         shownRef = engine::Ref<engine::GameObject>(&shown),
         hiddenRef = engine::Ref<engine::GameObject>(&hidden)] {
            if (!tabRef || !tabsRef || !shownRef || !hiddenRef)
                return;
            tabsRef->ActivateTab(*tabRef);
            // Hiding comes first so that the two lists are not active together.
            hiddenRef->SetActive(false);
            shownRef->SetActive(true);
        });
}
}  // namespace

PopupShop& PopupShop::Build(engine::GameObject& parent, bool withAvatarShop) {
    engine::Runtime& runtime = parent.GetRuntime();
    auto& popup = PopupKit::MakePopup<PopupShop>(parent, "PopupShop");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, std::string(kTitle));
    popup.ActiveTabSprite = PopupKit::LoadSprite(runtime, "TabActive");
    popup.InactiveTabSprite = PopupKit::LoadSprite(runtime, "TabInactive");

    engine::Image& goldTab = AddTab(hull, "GoldShopTab", kGoldTabLabel,
                                    withAvatarShop ? kGoldTabPosition : kTabPosition);
    // A lone tab has nothing to switch to and takes no taps; SwitchOnTap turns this on again when
    // there are two.
    goldTab.SetRaycastTarget(false);
    popup.GoldShopTab = &goldTab;
    engine::GameObject& goldContent =
        PopupKit::AddScrollList(hull, "ScrollGoldShop", kScrollPosition, kScrollSize, kItemSpacing);
    // AddScrollList gives the content object, while its parent is the one to show or hide. The
    // list component goes on that parent and puts its items into the content.
    engine::GameObject& goldScroll = *goldContent.Parent();
    popup.ScrollGoldShop = &goldScroll;
    auto& goldList = goldScroll.AddComponent<ListGoldShop>();
    goldList.itemTemplate = &ItemGoldShop::BuildTemplate;
    goldList.content = &goldContent;
    // AvatarTab and ScrollAvatar stay empty here, and no tap handlers are attached.
    if (!withAvatarShop)
        return popup;

    engine::Image& avatarTab = AddTab(hull, "AvatarTab", kAvatarTabLabel, kAvatarTabPosition);
    popup.AvatarTab = &avatarTab;
    engine::GameObject& avatarContent =
        PopupKit::AddScrollList(hull, "ScrollAvatar", kScrollPosition, kScrollSize, kItemSpacing);
    engine::GameObject& avatarScroll = *avatarContent.Parent();
    popup.ScrollAvatar = &avatarScroll;
    avatarScroll.SetActive(false);  // the popup opens on the gold shop
    auto& avatarList = avatarScroll.AddComponent<AvatarShopList>();
    avatarList.itemTemplate = &AvatarShopItem::BuildTemplate;
    avatarList.content = &avatarContent;

    auto& tabs = hull.AddComponent<TabColorChange>();
    tabs.Tabs = {&goldTab, &avatarTab};
    // The same sprites that Start applies, so a tab looks alike whether marked on opening or by a
    // tap.
    tabs.active = popup.ActiveTabSprite;
    tabs.inactive = popup.InactiveTabSprite;
    SwitchOnTap(goldTab, tabs, goldScroll, avatarScroll);
    SwitchOnTap(avatarTab, tabs, avatarScroll, goldScroll);
    return popup;
}

void PopupShop::Start() {
    BasePopup::Start();
    // Build draws both tabs with the inactive sprite, so the gold tab gets its active look here.
    // Setting the visibility again also covers scene data that left the lists in another state.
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
