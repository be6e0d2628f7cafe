/*
 * Drives whole game runs against the loopback fake server to pin down how a ban is learnt, stored,
 * timed and forgotten, and what the player then sees. A refused login stores the phone's local
 * time under BanManager::banKey and leads to the ban scene; a later run on the same storage
 * decides from that time alone. Tests that need a banned player keep one order: ban the run's
 * device id, load the map, then wait for the scene, because the refusal only arrives some frames
 * later. Time moves through options.now or the local clock, not by waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/AppInfo.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/front_end/SupportUrl.h"
#include "game/game_server/BanManager.h"
#include "game/game_server/BanScene.h"
#include "game/game_server/PopupBan.h"
#include "tests/engine/render/PixelProbe.h"
#include "tests/game/game_server/FakeServerRun.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using engine::testing::FakeGameServer;
using testing::kHour;
using testing::Now;
using testing::OnFake;
using testing::ServiceRun;
using testing::Settle;

constexpr const char* kLogin = "POST /v2/account/authenticate/device";

// Gives the raw stored text, so the tests compare it letter for letter with ToIsoString() and also
// pin the format in which the time is kept.
std::string BanTime(ServiceRun& run) {
    return run.test.prefs().GetString(BanManager::banKey);
}

// Asks for the open popup as well as the scene, so a wait on it does not end while the scene is
// active but the popup is still closed.
bool OnTheBanScene(ServiceRun& run) {
    return run.ActiveScene() == BanScene::kName && run.Get<PopupBan>().IsOpened;
}

TEST(BanTest, ARefusedLoginBansForADayFromTheRefusalAcrossRestartsWithoutAskingTheServerAgain) {
    FakeGameServer server;
    // Carries the storage from one run to the next, so it is declared outside the blocks that end
    // each run.
    engine::testing::TempFolder phone;
    ServiceRun::Options options = OnFake(server);
    // The ban time lives in the prefs; they have to be on disk for the kept storage to hold it.
    options.device.prefsOnDisk = true;
    engine::LocalDateTime bannedAt;
    {
        ServiceRun run(options);
        server.Ban(run.DeviceId());
        // The first call of the run meets the refusal: here the operators' messages of the map.
        run.Load(ServiceRun::kMap);
        ASSERT_TRUE(run.WaitFor([&] { return OnTheBanScene(run); }));
        // Every later start is set relative to this moment. The check below compares texts, so it
        // relies on the local clock standing still while frames pass.
        bannedAt = run.test.localClock().Now();
        EXPECT_EQ(BanTime(run), bannedAt.ToIsoString());
        EXPECT_FALSE(run.Get<BanManager>().IsBanned()) << "only a ban found at the start sets it";
        // Has to come before the block ends and the run is gone; startFrom then hands this folder
        // to the later runs.
        run.KeepStorage(phone.path());
    }
    // The baseline for the next run: an unchanged count proves that the restart sent no further
    // login.
    const int logins = server.CountRequests(kLogin);
    options.device.startFrom = phone.path();

    // 23 hours later: straight to the ban scene from the stored time; the server is not asked.
    options.now = bannedAt.AddSeconds(23 * kHour);
    {
        ServiceRun run(options);
        // Checked before any wait, since a ban found at the start must be known by the time the
        // run is built.
        EXPECT_TRUE(run.Get<BanManager>().IsBanned());
        ASSERT_TRUE(run.WaitFor([&] { return OnTheBanScene(run); }));
        // Gives a login that should not be sent the time to show up in the count.
        Settle(run);
        EXPECT_EQ(server.CountRequests(kLogin), logins);
        // The stored time must stay that of the refusal; if a restart renewed it, each start would
        // add another day.
        EXPECT_EQ(BanTime(run), bannedAt.ToIsoString());
    }

    // 24 hours after the refusal: the ban is over and forgotten; the game starts as usual.
    options.now = bannedAt.AddSeconds(24 * kHour);
    {
        // The storage still holds the ban time here, so the missing key below shows that this
        // start deleted it.
        ServiceRun run(options);
        Settle(run);
        EXPECT_FALSE(run.Get<BanManager>().IsBanned());
        EXPECT_FALSE(run.test.prefs().HasKey(BanManager::banKey));
        EXPECT_EQ(run.ActiveScene(), ServiceRun::kLoadScreen);
        EXPECT_FALSE(run.Get<PopupBan>().IsOpened);
    }
}

// The question has a side effect: IsUserBannedLocally() also deletes a stored time that no longer
// bans, so both the answer and the key are checked.
TEST(BanTest, TheLocalBanTestForgetsABanThatIsOverOrWhoseTimeCannotBeRead) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    auto& ban = run.Get<BanManager>();
    // Read once for the whole table, so the cases at the edge of the day are exact to the second.
    const engine::LocalDateTime now = run.test.localClock().Now();
    struct Case {
        const char* name;
        std::string stored;  // empty: no key
        bool banned;
        bool keyKept;
    };
    // The day is 24 * 3600 = 86400 seconds and its end is exclusive: a ban 86340 seconds old still
    // holds, one of exactly 86400 is over. A text in another format counts as no ban.
    const Case cases[] = {
        {"no ban", "", false, false},
        {"learnt just now", now.ToIsoString(), true, true},
        {"23 h 59 min ago", now.AddSeconds(-(24 * kHour - 60)).ToIsoString(), true, true},
        {"exactly a day ago", now.AddSeconds(-24 * kHour).ToIsoString(), false, false},
        {"a week ago", now.AddSeconds(-7 * 24 * kHour).ToIsoString(), false, false},
        {"the phone's own format", "1/1/2026 12:00:00 PM", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind; a kept key would otherwise turn "no ban" into a
        // ban.
        run.test.prefs().DeleteKey(BanManager::banKey);
        if (!c.stored.empty())
            run.test.prefs().SetString(BanManager::banKey, c.stored);
        EXPECT_EQ(ban.IsUserBannedLocally(), c.banned);
        EXPECT_EQ(run.test.prefs().HasKey(BanManager::banKey), c.keyKept);
    }
    EXPECT_TRUE(run.test.log().ContainsAt(engine::LogLevel::Warning, "1/1/2026 12:00:00 PM"));
}

TEST(BanTest, ABanDuringARunningBanCountsItsDayFromTheLatestRefusal) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    server.Ban(run.DeviceId());
    run.Load(ServiceRun::kMap);
    ASSERT_TRUE(run.WaitFor([&] { return OnTheBanScene(run); }));
    const std::string first = BanTime(run);

    // Without this step both refusals would store the same text, and the test could not tell a
    // renewed time from an untouched one.
    run.test.localClock().Advance(5 * kHour);
    // Connects again by hand while the server still refuses this device, which brings the second
    // refusal.
    run.Await(run.Get<ServerConnectorExternalService>().Invoke());
    EXPECT_EQ(BanTime(run), Now(run));
    EXPECT_NE(BanTime(run), first);
    EXPECT_TRUE(OnTheBanScene(run));
}

TEST(BanTest, TheBanPopupsButtonsOpenTheSupportChannelsOfTheBuildSettings) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    server.Ban(run.DeviceId());
    run.Load(ServiceRun::kMap);
    ASSERT_TRUE(run.WaitFor([&] { return OnTheBanScene(run); }));
    run.test.Advance(1);
    auto& popup = run.Get<PopupBan>();
    EXPECT_FALSE(popup.closeButton) << "a ban cannot be closed";
    // Taps the place on the screen instead of calling the button's handler, so a button that
    // cannot be reached there fails too.
    run.test.Tap(popup.telegram->GetGameObject().GetTransform().Position());
    run.test.Tap(popup.eitaa->GetGameObject().GetTransform().Position());
    const auto& opened = run.test.intents().OpenedUrls();
    // Stops the test here if a tap opened nothing, because the lines below index both entries in
    // the order of the taps.
    ASSERT_EQ(opened.size(), 2u);
    const auto& settings = run.runtime.Services().Get<engine::AppInfo>();
    EXPECT_EQ(opened[0], SupportUrl::Telegram(settings));
    EXPECT_EQ(opened[1], SupportUrl::Eitaa(settings));
    // The comparisons above would also hold for two empty texts; this asks for real web addresses.
    EXPECT_TRUE(opened[0].starts_with("https://") && opened[1].starts_with("https://"));
}

TEST(BanTest, TheBanSceneShowsItsLinesAroundThePopup) {
    FakeGameServer server;
    ServiceRun run(OnFake(server));
    server.Ban(run.DeviceId());
    run.Load(ServiceRun::kMap);
    ASSERT_TRUE(run.WaitFor([&] { return OnTheBanScene(run); }));
    run.test.Advance(1);
    ASSERT_TRUE(
        run.test.RenderToPng(std::filesystem::path(::testing::TempDir()) / "ban-scene.png"));

    // The scene's two lines, above and below the popup's window, in light letters
    // that its light shade leaves legible.
    const SDL_Surface& pixels = run.test.RenderFrame().Pixels();
    for (const char* name : {"Canvas/Return", "Canvas/Thanks"}) {
        SCOPED_TRACE(name);
        const engine::GameObject* line = run.runtime.ActiveScene()->Find(name);
        ASSERT_NE(line, nullptr);
        const engine::Vec2 centre = line->GetTransform().Position();
        const engine::Vec2 size = line->GetTransform().Size();
        int light = 0;
        // Transforms count from the screen's centre with y upwards, pixels from the top left with
        // y downwards; 540 and 960 are half of a 1080 by 1920 frame. A line centred at y = 600 and
        // 100 high covers rows 960 - 600 - 50 = 310 up to, but not including, 410.
        for (int y = int(960 - centre.y - size.y / 2); y < int(960 - centre.y + size.y / 2); ++y) {
            for (int x = int(540 + centre.x - size.x / 2); x < int(540 + centre.x + size.x / 2);
                 ++x) {
                const test_pixels::Rgba p = test_pixels::At(pixels, x, y);
                // All three channels must be bright, so a strongly coloured or dark background
                // does not count as lettering.
                light += p.r > 170 && p.g > 160 && p.b > 140 ? 1 : 0;
            }
        }
        EXPECT_GT(light, 500) << "the line is not legible over the scene";
    }
}

}  // namespace
}  // namespace game
