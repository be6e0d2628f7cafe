#include "game/app/SplashScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/core/Configs.h"
#include "game/front_end/FadingEffect.h"
#include "game/persistence/Conn.h"
#include "game/persistence/SqliteConnection.h"
#include "tests/game/meta/GameRig.h"

namespace game {
namespace {

float CoverAlpha() {
    const FadingEffect* fader = FadingEffect::Ins();
    return fader != nullptr && fader->_canvasGroup ? fader->_canvasGroup->Alpha() : 0;
}

// With the database open the splash shows for its minimum and no longer, and
// the load screen (the same picture) follows without a cover.
TEST(SplashScreenTest, GoesOnAtItsMinimumWithoutAFadeOnceTheDatabaseIsOpen) {
    testing::GameRig game;
    ASSERT_TRUE(game.Ready());
    const double start = game.runtime.Time().unscaledTime;
    game.Load("SplashScreen", 1);
    float darkest = 0;
    const bool reached = game.test.RunUntil([&] {
        darkest = std::max(darkest, CoverAlpha());
        return game.ActiveScene() == "LoadScreen";
    });
    ASSERT_TRUE(reached);
    EXPECT_NEAR(game.runtime.Time().unscaledTime - start, SplashScreen::kSeconds, 0.1);
    EXPECT_EQ(darkest, 0) << "no fade between two screens that look the same";
}

// The load screen's first decision reads the database: the splash waits for
// it past its minimum, and goes on in the frame it opens; one that does not
// open holds it only so long.
TEST(SplashScreenTest, WaitsForTheDatabaseButNotForever) {
    testing::GameRig game;
    ASSERT_TRUE(game.Ready());
    SqliteConnection& connection = *game.Resolve<Conn>().Connection();
    const std::string file =
        (game.test.dataFolder() / (std::string(Configs::DB_NAME) + ".db")).string();

    connection.Close();  // still opening, as on a slow phone
    game.Load("SplashScreen", 1);
    game.test.Advance(SplashScreen::kSeconds + 1);
    EXPECT_EQ(game.ActiveScene(), "SplashScreen");
    ASSERT_TRUE(connection.Open(file));
    game.test.StepFrames(2);
    EXPECT_EQ(game.ActiveScene(), "LoadScreen");

    connection.Close();
    game.Load("SplashScreen", 1);
    game.test.Advance(SplashScreen::kSeconds + SplashScreen::kLongestDatabaseWait - 0.5);
    EXPECT_EQ(game.ActiveScene(), "SplashScreen");
    game.test.Advance(1);
    EXPECT_EQ(game.ActiveScene(), "LoadScreen");
    ASSERT_TRUE(connection.Open(file));  // for the run's last saves
}

}  // namespace
}  // namespace game
