/*
 * Builds the two-tab leaderboard and fills it anew each time the popup is enabled. OnEnable starts
 * two independent loads; each runs the update check, awaits its server answer and then queues the
 * row building on the dispatcher. Each board keeps its own row parent, template and list of made
 * rows, so one can be rebuilt without touching the other. The weekly load also brings the winner,
 * shown only after its rows are accepted. Work that runs later reaches the popup through a Ref,
 * since it may be gone by then.
 */
#include "game/meta/PopupLeaderBoard.h"

#include <memory>
#include <utility>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Defaults.h"
#include "game/core/IMessagePopup.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/Palette.h"
#include "game/core/server/LoadLeaderboard.h"
#include "game/core/server/LoadWeeklyLeaderboard.h"
#include "game/core/server/ShouldForceUpdate.h"
#include "game/economy/SpriteLoader.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/UpdatePopups.h"
#include "game/meta/ItemLeaderboard.h"
#include "game/persistence/GloryHallRepository.h"

namespace game {

namespace {
constexpr engine::Vec2 kHullSize{980, 1640};
constexpr float kTabsY = 630;
constexpr float kTabSpacing = 160;
constexpr engine::Vec2 kTabSize{300, 104};
constexpr float kTabFontSize = 42;
// The panel spans from 540 down to -760. The tabs above it end at 578, so a taller panel or tab
// has 38 to grow into before they touch.
constexpr engine::Vec2 kPanelPosition{0, -110};
constexpr engine::Vec2 kPanelSize{900, 1300};
constexpr float kRowSpacing = 14;
// The weekly board's winner panel, above its rows.
constexpr float kTopOneHeight = 230;
constexpr engine::Vec2 kTopOneAvatarPosition{250, 0};
constexpr float kTopOneAvatarSize = 170;
constexpr engine::Vec2 kTopOneCaptionPosition{-90, 45};
constexpr engine::Vec2 kTopOneNamePosition{-90, -40};
constexpr engine::Vec2 kTopOneTextSize{480, 70};
constexpr float kTopOneCaptionSize = 38;
constexpr float kTopOneNameSize = 48;
constexpr float kTopOneCupSize = 90;
// The shown tab's image keeps its colours; the other's is greyed.
constexpr engine::Color kShownTab{1, 1, 1, 1};
constexpr engine::Color kHiddenTab{185 / 255.0f, 185 / 255.0f, 185 / 255.0f, 1};

engine::Button& AddTab(engine::GameObject& hull, const char* name, const char* label, float x) {
    engine::Image& tab = PopupKit::AddImage(hull, name, "TabActive", {x, kTabsY}, kTabSize);
    // The Button is put on this same object, so the image has to accept taps for the tab to be
    // clickable.
    tab.SetRaycastTarget(true);
    PopupKit::AddText(tab.GetGameObject(), "Label", label, {0, -4}, kTabSize, kTabFontSize)
        .SetWrap(false);
    return tab.GetGameObject().AddComponent<engine::Button>();
}

void Tint(engine::Button* button, engine::Color color) {
    if (button == nullptr)
        return;
    if (auto* image = button->GetGameObject().GetComponent<engine::Image>())
        image->SetColor(color);
}

// A row that is already gone leaves an empty Ref and is skipped. Clearing the list at the end
// keeps the next rebuild from meeting these rows again.
void DestroyRows(std::vector<engine::Ref<engine::GameObject>>& items) {
    for (const engine::Ref<engine::GameObject>& item : items) {
        if (engine::GameObject* row = item.Get())
            row->Destroy();
    }
    items.clear();
}

}  // namespace

PopupLeaderBoard& PopupLeaderBoard::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupLeaderBoard>(parent, "PopupLeaderBoard");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, kTitle);

    // Right to left: the weekly tab first.
    popup.weeklyTabButton = &AddTab(hull, "WeeklyTab", kWeeklyTab, kTabSpacing);
    popup.generalTabButton = &AddTab(hull, "GeneralTab", kGeneralTab, -kTabSpacing);

    engine::GameObject& weekly =
        PopupKit::AddRect(hull, "WeeklyLeaderboard", kPanelPosition, kPanelSize);
    // Flush with the top of the weekly panel: the centre is (1300 - 230) / 2 = 535, so the
    // winner's strip covers 650 down to 420.
    engine::Image& topOne =
        PopupKit::AddImage(weekly, "TopOne", "ListRow", {0, (kPanelSize.y - kTopOneHeight) / 2},
                           {kPanelSize.x - 40, kTopOneHeight});
    engine::GameObject& panel = topOne.GetGameObject();
    topOne.SetColor(Palette::kGold);
    auto& winnerFace = PopupKit::AddRect(panel, "TopOneAvatar", kTopOneAvatarPosition,
                                         {kTopOneAvatarSize, kTopOneAvatarSize})
                           .AddComponent<engine::Image>();
    winnerFace.SetRaycastTarget(false);
    winnerFace.SetPreserveAspect(true);
    // Shown once a winner's face has loaded.
    winnerFace.GetGameObject().SetActive(false);
    popup.topOneAvatar = &winnerFace;
    // The cup sits on the avatar's right edge near its top: x is 250 + 85 = 335 and y is 85 - 30 =
    // 55, so it reaches 15 above the face.
    PopupKit::AddImage(panel, "TopOneCup", "CupGold",
                       {kTopOneAvatarPosition.x + kTopOneAvatarSize / 2,
                        kTopOneAvatarSize / 2 - kTopOneCupSize / 3},
                       {kTopOneCupSize, kTopOneCupSize})
        .SetPreserveAspect(true);
    engine::Text& caption =
        PopupKit::AddText(panel, "TopOneCaption", kTopOneCaption, kTopOneCaptionPosition,
                          kTopOneTextSize, kTopOneCaptionSize);
    caption.SetAlignment(engine::TextAlignment::Right);
    caption.SetWrap(false);
    engine::Text& winnerName = PopupKit::AddText(panel, "TopOneName", "", kTopOneNamePosition,
                                                 kTopOneTextSize, kTopOneNameSize);
    winnerName.SetAlignment(engine::TextAlignment::Right);
    winnerName.SetWrap(false);
    popup.topOneName = &winnerName;
    // The list gets what the winner's strip and one gap leave: 1300 - 230 - 14 = 1056. Centred at
    // -122, it runs from 406 to -650, which is 14 below the strip and ends at the panel's bottom.
    const float weeklyListHeight = kPanelSize.y - kTopOneHeight - kRowSpacing;
    engine::GameObject& weeklyContent =
        PopupKit::AddScrollList(weekly, "Scroll", {0, -(kTopOneHeight + kRowSpacing) / 2},
                                {kPanelSize.x, weeklyListHeight}, kRowSpacing);
    popup.weeklyRows = &weeklyContent;
    // Only the builder is stored; BuildRows hands it to the instantiator once per row.
    popup.weeklyRowTemplate = &ItemLeaderboard::BuildTemplate;
    popup.weeklyLeaderboard = &weekly;

    engine::GameObject& general =
        PopupKit::AddRect(hull, "GeneralLeaderboard", kPanelPosition, kPanelSize);
    popup.generalRows = &PopupKit::AddScrollList(general, "Scroll", {}, kPanelSize, kRowSpacing);
    popup.generalRowTemplate = &ItemLeaderboard::BuildTemplate;
    popup.generalLeaderboard = &general;
    // Keeps the boards, which share one place, from showing together before Start selects the
    // weekly tab.
    general.SetActive(false);
    return popup;
}

void PopupLeaderBoard::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    popupForceUpdate = &resolver.Resolve<PopupForceUpdate>();
    popupUpdate = &resolver.Resolve<PopupUpdate>();
    shouldForceUpdate = &resolver.Resolve<ShouldForceUpdate>();
    loadLeaderboard = &resolver.Resolve<LoadLeaderboard>();
    loadWeeklyLeaderboard = &resolver.Resolve<LoadWeeklyLeaderboard>();
    getTopOneOfWeeklyLeaderboard = &resolver.Resolve<IGetTopOneOfWeeklyLeaderboard>();
    diContainer = resolver.GetInstantiator();
    popupMessage = &resolver.Resolve<IMessagePopup>();
    dispatcher = &resolver.Resolve<MainThreadDispatcher>();
    gloryHallRepository = &resolver.Resolve<FileRepository::GloryHallRepository>();
    scheduler = &resolver.Resolve<engine::TaskScheduler>();
}

void PopupLeaderBoard::Start() {
    BasePopup::Start();
    // The listeners hold a Ref instead of the bare pointer, so a click that outlives the popup
    // finds nothing to call.
    const engine::Ref<PopupLeaderBoard> self(this);
    if (engine::Button* tab = weeklyTabButton.Get()) {
        tab->OnClick().AddListener([self] {
            if (PopupLeaderBoard* popup = self.Get())
                popup->EnableWeeklyLeaderboard();
        });
    }
    if (engine::Button* tab = generalTabButton.Get()) {
        tab->OnClick().AddListener([self] {
            if (PopupLeaderBoard* popup = self.Get())
                popup->EnableGeneralLeaderboard();
        });
    }
    // Selecting the tab here also sets the tints, which Build leaves untouched. OnEnable chooses
    // no tab.
    EnableWeeklyLeaderboard();
}

void PopupLeaderBoard::OnEnable() {
    // Both at once; neither waits for the other. They end with the popup's object.
    const engine::Ref<engine::Object> self(this);
    Load().BindTo(self).Forget();
    LoadWeekly().BindTo(self).Forget();
}

void PopupLeaderBoard::EnableWeeklyLeaderboard() {
    ShowTab(true);
}

void PopupLeaderBoard::EnableGeneralLeaderboard() {
    ShowTab(false);
}

// Changes visibility and tint only; switching tabs loads nothing. A hidden board is still rebuilt
// when its answer arrives, so it is ready when its tab is chosen.
void PopupLeaderBoard::ShowTab(bool weekly) {
    if (engine::GameObject* board = weeklyLeaderboard.Get())
        board->SetActive(weekly);
    if (engine::GameObject* board = generalLeaderboard.Get())
        board->SetActive(!weekly);
    Tint(weeklyTabButton.Get(), weekly ? kShownTab : kHiddenTab);
    Tint(generalTabButton.Get(), weekly ? kHiddenTab : kShownTab);
}

// Gives true when the caller may go on loading. Only a forced update gives false; a failed check
// counts as a yes, and cancellation leaves as an exception.
engine::Task<bool> PopupLeaderBoard::PassUpdateCheck() {
    ShouldForceUpdate::Result result;
    try {
        auto check = shouldForceUpdate->Invoke();
        result = co_await std::move(check);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation has to pass through here before the general handler, which would turn it
        // into permission to load.
        throw;
    } catch (const std::exception&) {
        // Without an answer the boards still load.
        co_return true;
    }
    // Tested first, so when both flags are set only the forced popup opens. An optional update
    // opens its popup and lets the load continue behind it.
    if (result.forceUpdate) {
        popupForceUpdate->Open();
        co_return false;
    }
    if (result.update)
        popupUpdate->Open();
    co_return true;
}

engine::Task<> PopupLeaderBoard::Load() {
    auto check = PassUpdateCheck();
    if (!co_await std::move(check))
        co_return;
    // Three outcomes stay apart: an exception is logged and leaves the board alone, an empty
    // optional makes BuildRows show the error and close the popup, and an empty vector is a valid
    // board with no rows.
    std::optional<std::vector<LeaderboardRow>> rows;
    try {
        auto load = loadLeaderboard->Invoke();
        rows = co_await std::move(load);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        // No session, say: this load ends; the board keeps what it showed.
        engine::Log::Warning(std::string("The general leaderboard was not loaded: ") +
                             error.what());
        co_return;
    }
    // The rows move into the queued call because this coroutine may have finished by the time it
    // runs. The Ref is resolved only then.
    dispatcher->Enqueue([self = engine::Ref<PopupLeaderBoard>(this), rows = std::move(rows)] {
        if (PopupLeaderBoard* popup = self.Get())
            popup->BuildRows(rows, popup->generalRowTemplate, popup->generalRows.Get(),
                             popup->generalLeaderboardItems);
    });
}

engine::Task<> PopupLeaderBoard::LoadWeekly() {
    auto check = PassUpdateCheck();
    if (!co_await std::move(check))
        co_return;
    std::optional<IGetTopOneOfWeeklyLeaderboard::Dto> winner;
    std::optional<std::vector<LeaderboardRow>> rows;
    try {
        // The winner and the rows are requested together and used together: if the await throws,
        // neither is taken, and the weekly board stays as it was. The tuple follows the argument
        // order, winner first.
        auto both = engine::WhenAll(getTopOneOfWeeklyLeaderboard->Invoke(),
                                    loadWeeklyLeaderboard->Invoke());
        auto results = co_await std::move(both);
        winner = std::move(std::get<0>(results));
        rows = std::move(std::get<1>(results));
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("The weekly leaderboard was not loaded: ") + error.what());
        co_return;
    }
    dispatcher->Enqueue([self = engine::Ref<PopupLeaderBoard>(this), rows = std::move(rows),
                         winner = std::move(winner)] {
        PopupLeaderBoard* popup = self.Get();
        if (popup == nullptr)
            return;
        // False means the popup is already closing with an error, so the winner is not shown
        // either. A board without a parent or template still returns true, and the winner goes
        // ahead.
        if (!popup->BuildRows(rows, popup->weeklyRowTemplate, popup->weeklyRows.Get(),
                              popup->weeklyLeaderboardItems))
            return;
        // No winner record: the panel keeps what it showed.
        if (winner)
            popup->ShowTopOne(*winner).BindTo(engine::Ref<engine::Object>(popup)).Forget();
    });
}

bool PopupLeaderBoard::BuildRows(const std::optional<std::vector<LeaderboardRow>>& rows,
                                 const engine::TemplateBuilder& rowTemplate,
                                 engine::GameObject* parent,
                                 std::vector<engine::Ref<engine::GameObject>>& items) {
    // Checked before the old rows are touched, so a failed answer leaves them in place while the
    // popup closes.
    if (!rows) {
        popupMessage->ShowMessage(kLoadFailed, kLoadFailedIcon);
        Close(true).BindTo(engine::Ref<engine::Object>(this)).Forget();
        return false;
    }
    // Old rows go first, which makes repeated loads replace instead of add: after 50 rows, an
    // answer of 20 leaves 20. This also happens when there is nowhere to put new ones.
    DestroyRows(items);
    if (parent == nullptr || !rowTemplate)
        return true;
    for (const LeaderboardRow& row : *rows) {
        engine::GameObject& object = diContainer.Instantiate(rowTemplate, *parent);
        // Recorded before the component is looked up, so even a row without an ItemLeaderboard is
        // destroyed at the next rebuild.
        items.emplace_back(&object);
        // Init's task is tied to the row, not the popup, so it ends when a rebuild destroys that
        // row. The other rows are not held up by it.
        ItemLeaderboard* item = object.GetComponent<ItemLeaderboard>();
        if (item == nullptr)
            continue;
        // A player without a profile shows as a player by default.
        item->Init(row.index, row.displayName.value_or(std::string(Defaults::DEFAULT_NICKNAME)),
                   row.avatar.value_or(""), row.score, row.isOwn, TitleOf(row))
            .BindTo(engine::Ref<engine::Object>(item))
            .Forget();
    }
    return true;
}

// Falls back to kDefaultTitle at each step: no key, an empty key, no repository, or a key and
// target the repository does not know.
std::string PopupLeaderBoard::TitleOf(const LeaderboardRow& row) const {
    if (!row.gloryHallNameType || row.gloryHallNameType->empty())
        return kDefaultTitle;
    // The key comes from another player's profile: one this game does not know is no title.
    const FileRepository::GloryHallRepository* titles = gloryHallRepository.Get();
    if (titles == nullptr)
        return kDefaultTitle;
    // A missing target is looked up as 0, so a key sent without one can still find its title.
    const std::optional<FileRepository::GloryHallItemModel> title =
        titles->Get(*row.gloryHallNameType, row.gloryHallTarget.value_or(0));
    return title ? title->Title : std::string(kDefaultTitle);
}

// The winner is taken by value because the coroutine outlives the queued call that starts it; a
// reference would dangle after the first wait. It uses the popup's members after each wait, so the
// caller has to bind it to the popup.
engine::Task<> PopupLeaderBoard::ShowTopOne(IGetTopOneOfWeeklyLeaderboard::Dto winner) {
    auto load = SpriteLoader::LoadAvatar(winner.Avatar, false);
    engine::Sprite face = co_await std::move(load);
    if (engine::Image* image = topOneAvatar.Get())
        image->SetSprite(std::move(face));
    // The sprite is set a frame before the name is written and the image activated, so a first
    // winner's face never appears without its picture. The Ref is read again afterwards, as the
    // image may have gone during the wait.
    co_await scheduler->NextFrame();
    if (engine::Text* text = topOneName.Get())
        text->SetText(winner.DisplayName);
    if (engine::Image* image = topOneAvatar.Get())
        image->GetGameObject().SetActive(true);
}

}  // namespace game
