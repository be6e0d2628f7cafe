/*
 * Runs logins and storage calls against a fake server to pin down when a session is made, shared,
 * renewed or refused. Each test builds its own FakeServerRig, so login counts and sessions start
 * afresh. A test scripts the server's failure first, then awaits the operation that meets it, and
 * reads the outcome from the handler's session, the login count, the requests or the captured log.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/game_server/ApiErrors.h"
#include "tests/game/game_server/FakeServerRig.h"

namespace game {
namespace {

using testing::FakeServerRig;

TEST(Session, TheFirstLoginMakesTheAccountAndLaterOnesReuseIt) {
    FakeServerRig fake;
    auto& login = fake.rig.Get<ServerConnectorExternalService>();
    fake.rig.Await(login.Invoke());
    ASSERT_NE(fake.handler.CurrentSession(), nullptr);
    // Copied, not referenced, because the second login replaces the session these values come
    // from.
    const std::string user = fake.handler.CurrentSession()->userId;
    EXPECT_TRUE(fake.handler.CurrentSession()->created);
    EXPECT_EQ(fake.server.UserIdOf(fake.rig.deviceId), user);

    // A second login with a session in place still runs and replaces it.
    const std::string firstToken = fake.handler.CurrentSession()->token;
    fake.rig.Await(login.Invoke());
    EXPECT_FALSE(fake.handler.CurrentSession()->created);
    EXPECT_EQ(fake.handler.CurrentSession()->userId, user);
    EXPECT_NE(fake.handler.CurrentSession()->token, firstToken);
    EXPECT_EQ(fake.Logins(), 2);
}

TEST(Session, TwoOperationsAtOnceCauseOneLogin) {
    FakeServerRig fake;
    auto& reader = fake.rig.Get<ServerDataReader>();
    auto& writer = fake.rig.Get<ServerDataWriter>();
    // Both operations start before either is awaited and while no session exists, so both need a
    // login at the same moment and have to share it.
    engine::Task<std::optional<nlohmann::json>> read = reader.Invoke("data");
    engine::Task<> write = writer.Invoke("other", nlohmann::json{{"Zub", 5}});
    EXPECT_FALSE(read.IsDone());
    fake.rig.Await(std::move(write));
    // The write went to "other", so "data" holds no object whichever call arrives first, and a
    // missing object is an empty optional, not an error.
    EXPECT_EQ(fake.rig.Await(std::move(read)), std::nullopt);
    EXPECT_EQ(fake.Logins(), 1);
}

TEST(Session, AnExpiredSessionLogsInAgainBeforeTheCall) {
    FakeServerRig fake;
    // Has to come before the first read, whose login issues the token with this lifetime.
    fake.server.SetSessionSeconds(60);
    auto& reader = fake.rig.Get<ServerDataReader>();
    fake.rig.Await(reader.Invoke("data"));
    EXPECT_EQ(fake.Logins(), 1);
    // Nearly a minute on the game's real-time clock: the token is about to lapse.
    fake.rig.rt.StepFrames(56 * 4, 0.25);
    // 224 frames of 0.25 s make 56 seconds, four short of the token's 60, yet the handler already
    // gives no session: it drops a token shortly before the real expiry.
    EXPECT_EQ(fake.handler.CurrentSession(), nullptr);
    fake.rig.Await(reader.Invoke("data"));
    EXPECT_EQ(fake.Logins(), 2);
    const auto requests = fake.server.Requests();
    // Keeps the size - 2 below from wrapping round on a short list. The last two requests then
    // show the login coming before the read.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[requests.size() - 2], "POST /v2/account/authenticate/device");
    EXPECT_EQ(requests.back(), "POST /v2/storage");
}

TEST(Session, ATokenTheServerNoLongerTakesGetsOneNewLoginAndOneRetry) {
    FakeServerRig fake;
    auto& reader = fake.rig.Get<ServerDataReader>();
    fake.rig.Await(reader.Invoke("data"));
    // Scripts one refusal: the read meets it, logs in a second time and repeats the call, which
    // gets the ordinary answer for a missing object.
    fake.server.Answer("/v2/storage", 401, R"({"code":16,"message":"Auth token invalid"})");
    EXPECT_EQ(fake.rig.Await(reader.Invoke("data")), std::nullopt);
    EXPECT_EQ(fake.Logins(), 2);

    // Refused again after the new login: that refusal is the caller's.
    fake.server.Answer("/v2/storage", 401, R"({"code":16,"message":"Auth token invalid"})", 2);
    // The 2 scripts two refusals, one for the call and one for its retry after the third login. No
    // fourth login follows, so a server that keeps refusing cannot hold the client in a loop.
    EXPECT_THROW(fake.rig.Await(reader.Invoke("data")), ApiError);
    EXPECT_EQ(fake.Logins(), 3);
}

TEST(Session, ABanRaisesTheBanSignalOnceAndNothingElse) {
    FakeServerRig fake;
    std::vector<int> called;
    auto& ban = fake.rig.Get<RegisterToBanEvent>();
    ban.Invoke([&called] { called.push_back(1); });
    ban.Invoke([&called] { called.push_back(2); });
    fake.server.Ban(fake.rig.deviceId);
    engine::LogCapture log;
    // A banned login finishes without throwing; the signal and the missing session are what tell
    // of it.
    fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke());
    EXPECT_EQ(called, (std::vector<int>{1, 2}));
    EXPECT_EQ(fake.handler.CurrentSession(), nullptr);
    EXPECT_FALSE(log.Contains("Authentication failed"));
    EXPECT_FALSE(fake.handler.isConnecting);
}

TEST(Session, RefusalsOtherThanABanAreLoggedAndTheNextOperationTriesAgain) {
    struct Case {
        int status;
        const char* body;
        const char* logged;  // nullptr: nothing
    };
    // Both 403 rows with and without BANNED stay out of the log, but just the message containing
    // that word raises the ban signal. The last body is not JSON, so the logged text falls back to
    // the status.
    const Case cases[] = {
        {401, R"({"code":16,"message":"Server key invalid"})",
         "Authentication failed: 401 - Server key invalid"},
        {403, R"({"code":7,"message":"Forbidden"})", nullptr},
        {403, R"({"code":7,"message":"Account BANNED for cheating"})", nullptr},
        {500, R"(<html>oops</html>)", "Authentication failed: 500 - HTTP 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        FakeServerRig fake;
        int bans = 0;
        fake.rig.Get<RegisterToBanEvent>().Invoke([&bans] { ++bans; });
        fake.server.Answer("/v2/account/authenticate/device", c.status, c.body);
        engine::LogCapture log;
        fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke());
        EXPECT_EQ(fake.handler.CurrentSession(), nullptr);
        EXPECT_EQ(bans, std::string(c.body).find("BANNED") != std::string::npos ? 1 : 0);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, c.logged));
        } else {
            EXPECT_FALSE(log.Contains("Authentication failed"));
        }
        // Without a session the operation fails cleanly; then the next one logs in.
        fake.server.Answer("/v2/account/authenticate/device", c.status, c.body);
        // The explicit login above swallowed its refusal, but a read cannot go on without a
        // session and therefore throws.
        EXPECT_THROW(fake.rig.Await(fake.rig.Get<ServerDataReader>().Invoke("data")),
                     NoSessionError);
        EXPECT_EQ(fake.rig.Await(fake.rig.Get<ServerDataReader>().Invoke("data")), std::nullopt);
        // Refused attempts count too: the explicit login, the failed read's login and the one that
        // succeeded.
        EXPECT_EQ(fake.Logins(), 3);
    }
}

TEST(Session, ANetworkFailureOfTheLoginReachesTheCaller) {
    FakeServerRig fake;
    fake.server.Drop("/v2/account/authenticate/device");
    // A dropped connection throws out of the login, unlike an HTTP refusal, which is logged or
    // signalled and then ends normally.
    EXPECT_THROW(fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke()),
                 engine::net::NetError);
    EXPECT_FALSE(fake.handler.isConnecting);
    fake.server.Answer("/v2/account/authenticate/device", 200, R"({"token":"not-a-jwt"})");
    // Status 200 is not enough: a token that cannot be read fails the operation and must leave no
    // session behind.
    EXPECT_THROW(fake.rig.Await(fake.rig.Get<ServerDataReader>().Invoke("data")), ReplyError);
    EXPECT_EQ(fake.handler.CurrentSession(), nullptr);
}

TEST(Session, TheKeyAndTheTokenNeverReachTheLog) {
    FakeServerRig fake;
    engine::LogCapture log;
    fake.handler.ServerKey = "wrongkey99";
    fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke());
    // The wrong key has produced a refused login by now; the right one lets the next operation
    // obtain the token searched for below.
    fake.handler.ServerKey = engine::testing::FakeGameServer::kServerKey;
    fake.server.Answer("/v2/storage", 500, R"({"code":13,"message":"boom"})");
    fake.rig.Await(fake.rig.Get<SetUserData>().Invoke("name", "avatar"));
    EXPECT_THROW(fake.rig.Await(fake.rig.Get<ServerDataReader>().Invoke("data")), ApiError);
    ASSERT_NE(fake.handler.CurrentSession(), nullptr);
    const std::string token = fake.handler.CurrentSession()->token;
    // With no lines captured, the loop below would pass without checking anything.
    EXPECT_FALSE(log.Lines().empty());
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("wrongkey99"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(engine::testing::FakeGameServer::kServerKey), std::string::npos)
            << line.text;
        EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(Session, TheRuntimeMayGoWhileALoginIsUnderWay) {
    // The runtime destroys its objects, the handler among them, before the
    // tasks still waiting; the login's frame then goes without its handler.
    testing::FakeServerRig fake;
    fake.server.Stall("/v2/account/authenticate/device");
    fake.rig.Get<ServerDataReader>().Invoke("data").Forget();
    fake.rig.rt.StepFrames(3);
    // Shows that the login is still pending when the rig leaves scope; the teardown that follows
    // is the real subject of the test.
    EXPECT_TRUE(fake.handler.isConnecting);
}

}  // namespace
}  // namespace game
