/*
 * Opens the leaderboards popup against a server whose answers each test sets, then reads the
 * result from the widgets. LeaderboardRun registers and loads a small scene around that server;
 * answers are set after it is built and before the popup opens, because opening is what triggers
 * the loads. The tests cover the content of the rows, reloading on a second opening, a board that
 * fails, optional and forced updates, and the open button without a connection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Defaults.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/UpdatePopups.h"
#include "game/meta/ItemLeaderboard.h"
#include "tests/game/meta/LeaderboardTestScene.h"
#include "tests/game/meta/MetaRig.h"

namespace game {
namespace {

using testing::BoardsServer;
using testing::LeaderboardTestScene;

// Builds one server row. The username follows from the index, so index 3 gives "user3", while the
// fields that may be missing are passed as optionals so that a test can leave them out.
LeaderboardRow Row(int index, std::optional<std::string> name, std::optional<std::string> avatar,
                   int score, bool isOwn = false, std::optional<std::string> title = std::nullopt,
                   std::optional<int> target = std::nullopt) {
    LeaderboardRow row;
    row.index = index;
    row.username = "user" + std::to_string(index);
    row.displayName = std::move(name);
    row.avatar = std::move(avatar);
    row.score = score;
    row.isOwn = isOwn;
    row.gloryHallNameType = std::move(title);
    row.gloryHallTarget = target;
    return row;
}

// The game with the leaderboards scene loaded.
struct LeaderboardRun : testing::MetaRun {
    // The scene's services point at this object, so a test can change an answer between two
    // openings and read the load counters afterwards.
    BoardsServer server;

    // The scene has to be registered before it can be loaded by name. The frames that follow let
    // the load take place and the objects start.
    LeaderboardRun() {
        LeaderboardTestScene::Register(runtime, server);
        runtime.LoadScene(LeaderboardTestScene::kName);
        test.StepFrames(3);
    }

    PopupLeaderBoard& Popup() { return Scene().Resolve<PopupLeaderBoard>(); }
    // Opens the popup and waits until it stands still with its rows shown.
    void OpenPopup() {
        Open(Popup());
        test.Advance(0.3);
    }
    // The rows of a board that show, in their order.
    static std::vector<ItemLeaderboard*> Shown(
        const std::vector<engine::Ref<engine::GameObject>>& items) {
        // Empty references and inactive objects are skipped and the order of the list is kept. The
        // pointers go stale when the popup is opened again, because that rebuilds the rows, so the
        // list has to be fetched anew.
        std::vector<ItemLeaderboard*> rows;
        for (const auto& item : items) {
            if (item && item->ActiveSelf())
                rows.push_back(item->GetComponent<ItemLeaderboard>());
        }
        return rows;
    }
    // Steps the game until the task is done. A failed ASSERT leaves only this helper, so the
    // calling test records the failure and carries on.
    void Finish(engine::Task<> task) {
        ASSERT_TRUE(test.RunUntil([&] { return task.IsDone(); }));
    }
    // A closed popup gives an empty string, so text left from an earlier message does not pass for
    // one on screen.
    std::string MessageShown() {
        const PopupMessage& popup = Project().Resolve<PopupMessage>();
        return popup.IsOpened ? popup.messageText->GetText() : "";
    }
};

// A reference that is not set counts as not shown. Only the image's own object is asked, so a
// hidden parent does not change the answer.
bool Shows(const engine::Ref<engine::Image>& image) {
    return image && image->GetGameObject().ActiveSelf();
}

// Only the end of the path is compared, which leaves the location of the assets folder out of the
// check.
bool ShowsFace(const engine::Image& image, const std::string& sku) {
    return image.GetSprite().Path().ends_with("sprites/avatars/face/" + sku + ".svg");
}

TEST(LeaderboardPopup, RowsShowRankCupsNamesTitlesScoresAndTheOwnRow) {
    LeaderboardRun run;
    // The title column meets four cases: a known key with its target in row 1, no key in rows 2
    // and 5, an empty key in row 3 and an unknown key in row 4. All but the first must end at the
    // default title.
    run.server.weekly = std::vector<LeaderboardRow>{
        Row(1, "سارا", "Female_Classic_2", 42, false, "PlayingOffline", 20),
        Row(2, "علی", "Male_Modern_1", 30, true),
        Row(3, std::nullopt, std::nullopt, 12, false, ""),
        // A title this game does not know, and an avatar key that is not in the catalogue.
        Row(4, "مهمان", "../../etc/passwd", 7, false, "NoSuchTitle", 3),
        Row(5, "پنجمی", "Male_Classic_2", 1),
    };
    // One row with a name of its own, so a mix-up of the two boards would show in both the count
    // and the text.
    run.server.general = std::vector<LeaderboardRow>{Row(1, "کلی", "Male_Modern_2", 99)};
    // The winner differs from the first weekly row, which shows that the panel is filled from its
    // own answer and not from the board.
    IGetTopOneOfWeeklyLeaderboard::Dto winner;
    winner.DisplayName = "برنده هفته";
    winner.Avatar = "Female_Modern_2";
    run.server.winner = winner;
    run.OpenPopup();

    PopupLeaderBoard& popup = run.Popup();
    const std::vector<ItemLeaderboard*> rows = run.Shown(popup.weeklyLeaderboardItems);
    // The loop below indexes expected by row, so any other count has to stop the test here: a
    // sixth row would read past the array.
    ASSERT_EQ(rows.size(), 5u);
    struct Expected {
        const char* name;
        const char* score;
        const char* title;
        const char* rank;  // empty where a cup stands
        int cup;           // 1 gold, 2 silver, 3 copper, 0 none
        bool own;
    };
    // The expected rows keep a raw pointer into this string, so it has to outlive the loop that
    // reads them.
    const std::string defaultName(Defaults::DEFAULT_NICKNAME);
    // Ranks 1 to 3 show a cup and leave the rank text empty; from rank 4 on the number is written
    // and no cup shows.
    const Expected expected[] = {
        {"سارا", "42", "نوآموز واژه‌ها", "", 1, false},
        {"علی", "30", PopupLeaderBoard::kDefaultTitle, "", 2, true},
        {defaultName.c_str(), "12", PopupLeaderBoard::kDefaultTitle, "", 3, false},
        {"مهمان", "7", PopupLeaderBoard::kDefaultTitle, "4", 0, false},
        {"پنجمی", "1", PopupLeaderBoard::kDefaultTitle, "5", 0, false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const ItemLeaderboard& row = *rows[i];
        const Expected& e = expected[i];
        EXPECT_EQ(row.userName->GetText(), e.name);
        EXPECT_EQ(row.onlinePlay->GetText(), e.score);
        EXPECT_EQ(row.gloryHallName->GetText(), e.title);
        EXPECT_EQ(row.rank->GetText(), e.rank);
        EXPECT_EQ(Shows(row.goldCup), e.cup == 1);
        EXPECT_EQ(Shows(row.silverCup), e.cup == 2);
        EXPECT_EQ(Shows(row.cooperCup), e.cup == 3);
        EXPECT_EQ(Shows(row.isYouOverlay), e.own);
        EXPECT_TRUE(row.avatar->GetSprite().IsValid()) << "every row has a face";
    }
    EXPECT_TRUE(ShowsFace(*rows[0]->avatar, "Female_Classic_2"));
    // No avatar and a key outside the catalogue both show the default face.
    EXPECT_TRUE(ShowsFace(*rows[2]->avatar, std::string(Defaults::AVATAR_NAME)));
    EXPECT_TRUE(ShowsFace(*rows[3]->avatar, std::string(Defaults::AVATAR_NAME)));
    EXPECT_EQ(popup.topOneName->GetText(), "برنده هفته");
    EXPECT_TRUE(Shows(popup.topOneAvatar));
    EXPECT_TRUE(ShowsFace(*popup.topOneAvatar, "Female_Modern_2"));
    EXPECT_TRUE(run.test.RenderToPng(testing::ScreenshotFile("leaderboard-weekly.png")));

    // The other tab: its board shows, its button is no longer greyed.
    run.TapObject(popup.generalTabButton->GetGameObject());
    run.test.StepFrames(2);
    EXPECT_FALSE(popup.weeklyLeaderboard->ActiveSelf());
    EXPECT_TRUE(popup.generalLeaderboard->ActiveSelf());
    const auto tint = [](const engine::Ref<engine::Button>& button) {
        return button->GetGameObject().GetComponent<engine::Image>()->GetColor();
    };
    // White leaves the button's picture as it is, while 185 / 255, about 0.73 in each channel,
    // darkens the other tab to grey.
    EXPECT_EQ(tint(popup.generalTabButton), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(tint(popup.weeklyTabButton),
              (engine::Color{185 / 255.0f, 185 / 255.0f, 185 / 255.0f, 1}));
    const std::vector<ItemLeaderboard*> general = run.Shown(popup.generalLeaderboardItems);
    ASSERT_EQ(general.size(), 1u);
    EXPECT_EQ(general[0]->userName->GetText(), "کلی");
    EXPECT_TRUE(run.test.RenderToPng(testing::ScreenshotFile("leaderboard-general.png")));
}

TEST(LeaderboardPopup, EveryOpeningReloadsBothBoardsAndRebuildsTheirRows) {
    LeaderboardRun run;
    run.server.weekly = std::vector<LeaderboardRow>{Row(1, "a", "Male_Modern_1", 3),
                                                    Row(2, "b", "Male_Modern_2", 2)};
    run.server.general = std::vector<LeaderboardRow>{Row(1, "a", "Male_Modern_1", 9)};
    run.OpenPopup();
    // The first closing is run to its end, so the second opening starts from a closed popup.
    run.Finish(run.Popup().Close(false));

    // No winner this time: the panel keeps the one it had (none), the rows are new.
    run.server.weekly->push_back(Row(3, "c", "Male_Modern_3", 1));
    run.OpenPopup();
    PopupLeaderBoard& popup = run.Popup();
    EXPECT_EQ(run.server.weeklyLoads, 2);
    EXPECT_EQ(run.server.generalLoads, 2);
    EXPECT_EQ(run.Shown(popup.weeklyLeaderboardItems).size(), 3u);
    EXPECT_EQ(run.Shown(popup.generalLeaderboardItems).size(), 1u);
    // 3 weekly rows and 1 general row make 4. Inactive objects are counted too, so the 3 rows of
    // the first opening would raise this to 7 if they were merely hidden.
    EXPECT_EQ(run.runtime.FindObjectsOfType<ItemLeaderboard>(true).size(), 4u)
        << "the rows of the first opening are gone";
    EXPECT_FALSE(Shows(popup.topOneAvatar));
}

TEST(LeaderboardPopup, ABoardThatFailsToLoadSaysSoAndClosesThePopup) {
    LeaderboardRun run;
    // No value means the load failed, unlike an empty list, which is a board without rows.
    run.server.general = std::nullopt;
    run.server.weekly = std::vector<LeaderboardRow>{Row(1, "a", "Male_Modern_1", 3)};
    run.OpenPopup();
    EXPECT_EQ(run.MessageShown(), PopupLeaderBoard::kLoadFailed);
    // The message is up at once, but the popup needs this time to finish closing.
    run.test.Advance(0.5);
    EXPECT_FALSE(run.Popup().IsOpened);
    // The other board went on by itself.
    EXPECT_EQ(run.Shown(run.Popup().weeklyLeaderboardItems).size(), 1u);
}

TEST(LeaderboardPopup, AnUpdateIsOfferedOnEachLoadAndAForcedOneStopsThem) {
    {
        LeaderboardRun run;
        run.server.general = std::vector<LeaderboardRow>{Row(1, "a", "Male_Modern_1", 3)};
        run.server.weekly = run.server.general;
        // The first flag offers an update and the second makes it forced. An offer alone leaves
        // both boards to load and show their rows.
        run.server.update = {true, false};
        run.OpenPopup();
        EXPECT_TRUE(run.Project().Resolve<PopupUpdate>().IsOpened);
        EXPECT_EQ(run.Shown(run.Popup().generalLeaderboardItems).size(), 1u);
        EXPECT_EQ(run.Shown(run.Popup().weeklyLeaderboardItems).size(), 1u);
    }
    {
        LeaderboardRun run;
        run.server.general = std::vector<LeaderboardRow>{Row(1, "a", "Male_Modern_1", 3)};
        run.server.update = {true, true};
        run.OpenPopup();
        EXPECT_TRUE(run.Project().Resolve<PopupForceUpdate>().IsOpened);
        // Zero calls on both counters show that a forced update stops the loading before either
        // board is asked for.
        EXPECT_EQ(run.server.generalLoads, 0);
        EXPECT_EQ(run.server.weeklyLoads, 0);
    }
}

TEST(LeaderboardPopup, TheOpenButtonNeedsTheInternet) {
    LeaderboardRun run;
    // Empty lists are successful answers, so no load failure can put up a message of its own in
    // this test.
    run.server.general = std::vector<LeaderboardRow>{};
    run.server.weekly = std::vector<LeaderboardRow>{};
    run.test.reachability().Set(engine::NetworkReachability::NotReachable);
    // The scene builds the open button around this point, so the tap lands on it.
    run.test.Tap({0, 0});
    run.test.Advance(0.6);
    EXPECT_FALSE(run.Popup().IsOpened);
    EXPECT_EQ(run.MessageShown(), BtnOpenPopupLeaderBoard::kNeedsInternet);
    // The message is closed to the end before the second tap, which aims at the same spot.
    run.Finish(run.Project().Resolve<PopupMessage>().Close(false));

    run.test.reachability().Set(engine::NetworkReachability::ViaLocalArea);
    run.test.Tap({0, 0});
    run.test.Advance(0.6);
    EXPECT_TRUE(run.Popup().IsOpened);
}

}  // namespace
}  // namespace game
