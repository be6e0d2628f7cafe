/*
 * Builds the quest popup from three panels of one size stacked in the same place, with a row of
 * tabs above them. Each panel holds a scroll list and a footer with a count. The list components,
 * the counters and MissionTabs carry the behaviour; the code here creates them and sets their
 * references. A tab belongs to a panel by its index, so the order of labels and panels has to stay
 * the same.
 */
#include "game/meta/PopupMission.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/DoneQuantities.h"
#include "game/meta/ItemGloryHall.h"
#include "game/meta/ItemQuest.h"
#include "game/meta/ListGloryHall.h"
#include "game/meta/MissionTabs.h"
#include "game/meta/QuestLists.h"

namespace game {

namespace {
constexpr engine::Vec2 kHullSize{980, 1640};
constexpr const char* kTitle = "ماموریت‌ها";
constexpr float kTabsY = 630;
constexpr float kTabSpacing = 305;
constexpr engine::Vec2 kTabSize{290, 104};
constexpr float kTabFontSize = 40;
constexpr engine::Vec2 kPanelPosition{0, -110};
constexpr engine::Vec2 kPanelSize{900, 1300};
constexpr float kFooterHeight = 90;
constexpr float kRowSpacing = 18;
constexpr float kFooterFontSize = 40;
constexpr float kFooterRight = 400;  // where the footer's label ends
constexpr float kFooterGap = 18;
constexpr float kNumberWidth = 200;
constexpr const char* kQuestsDone = "ماموریت‌های انجام‌شده:";
constexpr const char* kTitlesDone = "لقب‌های گرفته‌شده:";

// The list filling the panel above its footer; returns the column its rows go into.
engine::GameObject& ListArea(engine::GameObject& panel) {
    // The area is moved up by half the footer's height and shortened by the whole of it: 1210 high
    // around 45, it spans -560 to 650. Its top meets the panel's top and the lowest 90 units stay
    // free for the footer.
    return PopupKit::AddScrollList(panel, "Scroll", {0, kFooterHeight / 2},
                                   {kPanelSize.x, kPanelSize.y - kFooterHeight}, kRowSpacing);
}

// "label N" at the foot of a panel, the number just left of the label; returns
// the number's text.
engine::Text& AddFooter(engine::GameObject& panel, const char* label) {
    const float y = -kPanelSize.y / 2 + kFooterHeight / 2;
    // The box is 600 wide and centred at 100, so its right edge falls on kFooterRight, 50 inside
    // the panel's edge.
    engine::Text& caption = PopupKit::AddText(panel, "DoneLabel", label, {kFooterRight - 300, y},
                                              {600, kFooterHeight}, kFooterFontSize);
    caption.SetAlignment(engine::TextAlignment::Right);
    caption.SetWrap(false);
    // The label is measured after its text, size and wrapping are set, because the number's place
    // depends on its width. A label 250 wide gives 400 - 250 - 18 = 132 as the number's right
    // edge. This is done once, so a label changed later would not move the number.
    const float numberRight = kFooterRight - caption.PreferredSize().x - kFooterGap;
    engine::Text& number =
        PopupKit::AddText(panel, "DoneQuantity", "", {numberRight - kNumberWidth / 2, y},
                          {kNumberWidth, kFooterHeight}, kFooterFontSize);
    // Aligned right, a longer number grows away from the label and the gap stays the same.
    number.SetAlignment(engine::TextAlignment::Right);
    return number;
}

engine::GameObject& AddPanel(engine::GameObject& hull, const char* name) {
    return PopupKit::AddRect(hull, name, kPanelPosition, kPanelSize);
}

}  // namespace

PopupMission& PopupMission::Build(engine::GameObject& parent) {
    engine::Runtime& runtime = parent.GetRuntime();
    auto& popup = PopupKit::MakePopup<PopupMission>(parent, "PopupMission");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, kTitle);

    engine::GameObject& daily = AddPanel(hull, "DailyQuests");
    ListArea(daily).AddComponent<ListDailyQuest>().rowTemplate = &ItemQuest::BuildTemplate;
    engine::Text& dailyDone = AddFooter(daily, kQuestsDone);
    dailyDone.GetGameObject().AddComponent<UiSyncQuestQuantity>().text = &dailyDone;

    engine::GameObject& general = AddPanel(hull, "GeneralQuests");
    auto& generalList = ListArea(general).AddComponent<ListQuest>();
    generalList.rowTemplate = &ItemQuest::BuildTemplate;
    // The list is given the whole panel, footer included, and not just its scroll area; the glory
    // hall's whereToHide below works on the same footing.
    generalList.GeneralQuestsScrollView = &general;
    engine::Text& generalDone = AddFooter(general, kQuestsDone);
    generalDone.GetGameObject().AddComponent<UiSyncQuestQuantity>().text = &generalDone;

    engine::GameObject& gloryHall = AddPanel(hull, "GloryHall");
    auto& gloryList = ListArea(gloryHall).AddComponent<ListGloryHall>();
    gloryList.rowTemplate = &ItemGloryHall::BuildTemplate;
    gloryList.whereToHide = &gloryHall;
    engine::Text& titlesDone = AddFooter(gloryHall, kTitlesDone);
    titlesDone.GetGameObject().AddComponent<UiSyncGloryHallQuantity>().text = &titlesDone;

    auto& tabs = hull.AddComponent<MissionTabs>();
    tabs.activeSprite = PopupKit::LoadSprite(runtime, "TabActive");
    tabs.inactiveSprite = PopupKit::LoadSprite(runtime, "TabInactive");
    const char* labels[] = {kDailyTab, kGeneralTab, kGloryHallTab};
    engine::GameObject* panels[] = {&daily, &general, &gloryHall};
    // Index 0 is the rightmost tab: the centres are 305, 0 and -305. Tabs 290 wide leave gaps of
    // 15, and the outer edges at 450 line up with the panels' sides. A fourth tab would not fit
    // this row.
    for (int i = 0; i < 3; ++i) {
        // Each tab starts with the inactive sprite; no tab is chosen here.
        engine::Image& tab =
            PopupKit::AddImage(hull, std::string("Tab") + std::to_string(i + 1), "TabInactive",
                               {kTabSpacing * static_cast<float>(1 - i), kTabsY}, kTabSize);
        tab.SetRaycastTarget(true);
        auto& button = tab.GetGameObject().AddComponent<engine::Button>();
        PopupKit::AddText(tab.GetGameObject(), "Label", labels[i], {0, -4}, kTabSize, kTabFontSize)
            .SetWrap(false);
        // The button, its image and its panel are kept together in one entry, so the index is no
        // longer needed after this loop.
        tabs.tabs.push_back({&button, &tab, panels[i]});
    }
    return popup;
}

}  // namespace game
