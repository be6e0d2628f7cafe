/*
 * Gives the leaderboards popup a scene of its own, with the game server replaced by answers held
 * in memory. A test fills a BoardsServer, and four small services read it each time they are
 * invoked, so a changed answer takes effect at the next call. Register ties these together: it
 * binds the services to the interfaces the popup depends on and builds the popup with its open
 * button. The BoardsServer is shared by reference and has to stay alive while the scene can still
 * call it.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Camera2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/core/server/IGetTopOneOfWeeklyLeaderboard.h"
#include "game/core/server/LoadLeaderboard.h"
#include "game/core/server/LoadWeeklyLeaderboard.h"
#include "game/core/server/ShouldForceUpdate.h"
#include "game/front_end/PopupKit.h"
#include "game/meta/BtnOpenPopupLeaderBoard.h"
#include "game/meta/PopupLeaderBoard.h"

namespace game::testing {

// What the game server answers the leaderboards popup, as a test sets it.
struct BoardsServer {
    // No value stands for a failed load and an empty list for a board without rows. Both boards
    // start with no value, so a test that needs a successful load has to set them.
    std::optional<std::vector<LeaderboardRow>> general;
    std::optional<std::vector<LeaderboardRow>> weekly;
    std::optional<IGetTopOneOfWeeklyLeaderboard::Dto> winner;
    ShouldForceUpdate::Result update;
    // Calls are counted before the answer is given, so failed loads count as well.
    int generalLoads = 0;
    int weeklyLoads = 0;
};

// Hands out a copy of the rows, so changing the server's list later does not touch a result
// already returned. The server is not owned.
struct GeneralBoard final : LoadLeaderboard {
    BoardsServer* server;
    explicit GeneralBoard(BoardsServer& s) : server(&s) {}
    engine::Task<std::optional<std::vector<LeaderboardRow>>> Invoke() override {
        ++server->generalLoads;
        co_return server->general;
    }
};

struct WeeklyBoard final : LoadWeeklyLeaderboard {
    BoardsServer* server;
    explicit WeeklyBoard(BoardsServer& s) : server(&s) {}
    engine::Task<std::optional<std::vector<LeaderboardRow>>> Invoke() override {
        ++server->weeklyLoads;
        co_return server->weekly;
    }
};

struct WeeklyWinner final : IGetTopOneOfWeeklyLeaderboard {
    BoardsServer* server;
    explicit WeeklyWinner(BoardsServer& s) : server(&s) {}
    engine::Task<std::optional<Dto>> Invoke() override { co_return server->winner; }
};

struct UpdateCheck final : ShouldForceUpdate {
    BoardsServer* server;
    explicit UpdateCheck(BoardsServer& s) : server(&s) {}
    engine::Task<Result> Invoke() override { co_return server->update; }
};

// A stand-in for the main menu's part that holds the leaderboards: the popup
// on the scene's canvas, bound as the menu's installer binds it, and its open
// button in the world. The game server's answers are the test's.
struct LeaderboardTestScene {
    static constexpr const char* kName = "Leaderboards";

    // The scene is built when it is loaded, not when it is registered. The lambdas keep only a
    // reference to the server until then, so a temporary must not be passed.
    static void Register(engine::Runtime& runtime, BoardsServer& server) {
        runtime.RegisterScene(kName, [&server](engine::Scene& scene) {
            scene.CreateObject("SceneContext")
                .AddComponent<engine::SceneContext>()
                .AddInstaller([&server](engine::Container& c) {
                    // The popup is looked up among the scene's objects instead of being created by
                    // the container, so resolving it gives the one built on the canvas below.
                    c.Bind<PopupLeaderBoard>().FromComponentInHierarchy().Eager();
                    // The factory passes the server in by hand. All four services get the same
                    // one, so the counters add up however many instances are made.
                    c.Bind<LoadLeaderboard>().To<GeneralBoard>().FromNew(
                        [&server](engine::Resolver&) {
                            return std::make_unique<GeneralBoard>(server);
                        });
                    c.Bind<LoadWeeklyLeaderboard>().To<WeeklyBoard>().FromNew(
                        [&server](engine::Resolver&) {
                            return std::make_unique<WeeklyBoard>(server);
                        });
                    c.Bind<IGetTopOneOfWeeklyLeaderboard>().To<WeeklyWinner>().FromNew(
                        [&server](engine::Resolver&) {
                            return std::make_unique<WeeklyWinner>(server);
                        });
                    c.Bind<ShouldForceUpdate>().To<UpdateCheck>().FromNew(
                        [&server](engine::Resolver&) {
                            return std::make_unique<UpdateCheck>(server);
                        });
                });
            scene.CreateObject("Camera").AddComponent<engine::Camera2D>();
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            PopupKit::AddImage(canvas, "Background", "BgMenu", {}, PopupKit::kScreen,
                               {"Background"});
            PopupLeaderBoard& popup = PopupLeaderBoard::Build(canvas);
            // The button takes the popup it opens, so the popup has to be built first. It sits at
            // the origin with a size of 2 by 2, where tests tap {0, 0}.
            BtnOpenPopupLeaderBoard::Build(scene.CreateObject("World"), {0, 0}, {2, 2}, popup);
        });
    }
};

}  // namespace game::testing
