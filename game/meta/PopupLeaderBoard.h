#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/di/Instantiator.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/server/IGetTopOneOfWeeklyLeaderboard.h"
#include "game/core/server/LeaderboardRow.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class Button;
class Image;
class TaskScheduler;
class Text;
}  // namespace engine

namespace game {

namespace FileRepository {
class GloryHallRepository;
}
class IMessagePopup;
class LoadLeaderboard;
class LoadWeeklyLeaderboard;
class MainThreadDispatcher;
class PopupForceUpdate;
class PopupUpdate;
class ShouldForceUpdate;

// The leaderboards of online wins: the weekly board with last week's winner,
// and the general board, each under its tab. Every time it opens it checks for
// an update, then reloads both boards from the game server; a board that
// cannot be loaded shows an error and closes the popup.
//
// How a scene places it: Build it under the scene's popup canvas, bind it with
// FromComponentInHierarchy, and point a BtnOpenPopupLeaderBoard (built with
// its own Build) at it. It needs, from the application-wide container, the
// game-server contracts ShouldForceUpdate, LoadLeaderboard,
// LoadWeeklyLeaderboard and IGetTopOneOfWeeklyLeaderboard, PopupForceUpdate,
// PopupUpdate, PopupMessage, MainThreadDispatcher and the glory-hall repository.
class PopupLeaderBoard final : public BasePopup {
public:
    static constexpr const char* kTitle = "لیدربرد";
    static constexpr const char* kWeeklyTab = "هفتگی";
    static constexpr const char* kGeneralTab = "کلی";
    static constexpr const char* kTopOneCaption = "نفر اول هفته قبل";
    // A row without an honour title; the Persian yeh, unlike the glory hall's default.
    static constexpr const char* kDefaultTitle = "ادیب";
    static constexpr const char* kLoadFailed = "مشکلی پیش آمد. لطفا بعدا دوباره امتحان کنید.";
    static constexpr const char* kLoadFailedIcon = "Cross";

    // Scene data.
    engine::TemplateBuilder generalRowTemplate;  // ItemLeaderboard::BuildTemplate
    engine::TemplateBuilder weeklyRowTemplate;
    engine::Ref<engine::GameObject> generalRows;  // where each board's rows go
    engine::Ref<engine::GameObject> weeklyRows;
    engine::Ref<engine::Button> generalTabButton;
    engine::Ref<engine::Button> weeklyTabButton;
    engine::Ref<engine::GameObject> generalLeaderboard;
    engine::Ref<engine::GameObject> weeklyLeaderboard;
    engine::Ref<engine::Text> topOneName;
    engine::Ref<engine::Image> topOneAvatar;

    // The rows made, per board.
    std::vector<engine::Ref<engine::GameObject>> generalLeaderboardItems;
    std::vector<engine::Ref<engine::GameObject>> weeklyLeaderboardItems;

    // The popup with its tabs, boards and winner panel, on a new inactive
    // object under the parent (a scene's popup canvas).
    static PopupLeaderBoard& Build(engine::GameObject& parent);

    engine::Task<> Load();
    engine::Task<> LoadWeekly();
    void EnableWeeklyLeaderboard();
    void EnableGeneralLeaderboard();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnEnable() override;

private:
    // False when a forced update stops the load.
    engine::Task<bool> PassUpdateCheck();
    // Rebuilds a board's rows; nothing (a board that failed) shows the error and closes.
    bool BuildRows(const std::optional<std::vector<LeaderboardRow>>& rows,
                   const engine::TemplateBuilder& rowTemplate, engine::GameObject* parent,
                   std::vector<engine::Ref<engine::GameObject>>& items);
    engine::Task<> ShowTopOne(IGetTopOneOfWeeklyLeaderboard::Dto winner);
    std::string TitleOf(const LeaderboardRow& row) const;
    void ShowTab(bool weekly);

    PopupForceUpdate* popupForceUpdate = nullptr;
    PopupUpdate* popupUpdate = nullptr;
    ShouldForceUpdate* shouldForceUpdate = nullptr;
    LoadLeaderboard* loadLeaderboard = nullptr;
    LoadWeeklyLeaderboard* loadWeeklyLeaderboard = nullptr;
    IGetTopOneOfWeeklyLeaderboard* getTopOneOfWeeklyLeaderboard = nullptr;
    engine::Instantiator diContainer;  // the scene's, for the rows
    IMessagePopup* popupMessage = nullptr;
    MainThreadDispatcher* dispatcher = nullptr;
    engine::Ref<FileRepository::GloryHallRepository> gloryHallRepository;
    engine::TaskScheduler* scheduler = nullptr;
};

}  // namespace game
