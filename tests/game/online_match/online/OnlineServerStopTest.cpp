#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/game_server/NakamaHandler.h"
#include "tests/game/online_match/online/OnlinePhones.h"

namespace game::testing {
namespace {

bool PortIsFree(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    const bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return free;
}

// A game server of this test's own, so the test may stop it: the machine's
// start script, found beside the source tree or named by QUOREL_GAME_SERVER_START.
class OwnServer {
public:
    static std::optional<std::filesystem::path> Script() {
        if (const char* named = std::getenv("QUOREL_GAME_SERVER_START"))
            return std::filesystem::path(named);
        const std::filesystem::path source = QUOREL_SOURCE_DIR;
        for (const auto& up : {source.parent_path(), source.parent_path().parent_path()}) {
            const auto script = up / "shared" / "tools" / "game-server" / "start";
            if (std::filesystem::exists(script))
                return script;
        }
        return std::nullopt;
    }

    // Started, or nothing when every attempt failed. Its ports (N-2 to N+1)
    // are checked free, but another server starting meanwhile may take them
    // before this one binds (the start takes seconds): then the next are tried.
    static std::unique_ptr<OwnServer> Start(const std::filesystem::path& script) {
        constexpr int kAttempts = 5;
        int port = kFirstPort + static_cast<int>(::getpid() % 400) * 8;
        for (int attempt = 0; attempt < kAttempts; ++attempt, port += 4) {
            port = FreeFrom(port);
            if (auto server = StartOn(script, port))
                return server;
        }
        return nullptr;
    }

    ~OwnServer() { Stop(); }

    engine::testing::OnlineServer Address() const {
        return {"http", "127.0.0.1", port_, "defaultkey", port_ + 1, std::nullopt};
    }
    void Stop() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 100 && ::kill(pid_, 0) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pid_ = 0;
    }

private:
    // Below the ports the kernel gives outgoing connections (32768 and up), so
    // no client of another test takes one between the check and the bind.
    static constexpr int kFirstPort = 28000;
    static constexpr int kLastPort = 32760;

    // The first port from this one, round the range, with its neighbours free.
    static int FreeFrom(int port) {
        for (int tried = 0; tried < (kLastPort - kFirstPort) / 4; ++tried, port += 4) {
            if (port > kLastPort)
                port = kFirstPort;
            if (PortIsFree(port - 2) && PortIsFree(port - 1) && PortIsFree(port) &&
                PortIsFree(port + 1))
                return port;
        }
        return port;
    }

    static std::unique_ptr<OwnServer> StartOn(const std::filesystem::path& script, int port) {
        const std::string command = script.string() + " --modules " + QUOREL_SOURCE_DIR +
                                    "/server --matchmaker-interval 1 --port " +
                                    std::to_string(port) + " 2>/dev/null";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr)
            return nullptr;
        std::string line;
        char buffer[512];
        while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr)
            line = buffer;
        ::pclose(pipe);
        auto server = std::make_unique<OwnServer>();
        std::istringstream fields(line);
        if (!(fields >> server->pid_ >> server->port_))
            return nullptr;
        return server;
    }

    pid_t pid_ = 0;
    int port_ = 0;
};

// The phone has seen its socket close and let go of it.
bool SocketGone(MatchRig& phone) {
    phone.MakeCurrent();
    return phone.Project().Resolve<NakamaHandler>().Socket == nullptr;
}

// The game server goes away in the middle of a match (the phones' network
// stays): the relay closes its socket and leaves quietly, no rule of the match
// hears a leave, and each phone plays on to its own end; a phone that
// completes its grid wins on its side.
TEST_F(Online, TheServerStoppedMidMatchLeavesEachPhoneToFinishOnItsOwn) {
    const auto script = OwnServer::Script();
    if (!script)
        GTEST_SKIP() << "no start script for a game server of this test's own";
    const auto server = OwnServer::Start(*script);
    ASSERT_NE(server, nullptr) << "the game server did not start";
    const engine::testing::OnlineServer address = server->Address();

    auto first = Phone("آرش", "Male_Modern_1", &address);
    auto second = Phone("نیلوفر", "Female_Modern_2", &address);
    const std::vector<MatchRig*> both{first.get(), second.get()};
    for (MatchRig* phone : both) {
        phone->MakeCurrent();
        phone->OpenArena(1);
        phone->PressFind();
    }
    ASSERT_TRUE(Together(
        both, [&] { return ReadyToPlay(*first) && ReadyToPlay(*second); },
        std::chrono::seconds(25)));
    first->MakeCurrent();
    ASSERT_FALSE(first->Project().Resolve<BotManager>().IsPlayWithBot);
    const int hidden = first->Hidden();
    first->SolveOne();
    ASSERT_EQ(first->Hidden(), hidden - 1) << "the swipe was not taken";
    ASSERT_TRUE(Together(
        both, [&] { return second->OpponentBarAsCurrent() > 0; }, std::chrono::seconds(10)));

    server->Stop();
    ASSERT_TRUE(Together(
        both, [&] { return SocketGone(*first) && SocketGone(*second); }, std::chrono::seconds(10)))
        << "a phone did not see the server go";
    // What the first phone answers now reaches nobody, and fails quietly.
    const float seen = second->OpponentBarAsCurrent();
    while (first->Hidden() > 0) {
        first->MakeCurrent();
        if (first->Offer().IsOpened) {
            first->test.Advance(0.5);
            first->Offer().Close(false).Forget();
            first->test.StepFrames(2);
        }
        first->SolveOne();
    }
    ASSERT_TRUE(Together(
        both, [&] { return first->VictoryShownAsCurrent(); }, std::chrono::seconds(10)));
    Together(
        both, [] { return false; }, std::chrono::seconds(4));
    first->MakeCurrent();
    EXPECT_EQ(first->Run().WinRate, 1);
    second->MakeCurrent();
    EXPECT_FLOAT_EQ(second->OpponentBar(), seen);
    EXPECT_FALSE(second->DefeatShown());
    EXPECT_FALSE(second->VictoryShown());
    EXPECT_FALSE(second->Disconnection().IsOpened)
        << "a server that went away is no opponent leaving";
}

}  // namespace
}  // namespace game::testing
