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

    // Started, or nothing when the script failed.
    static std::unique_ptr<OwnServer> Start(const std::filesystem::path& script) {
        int port = 31000 + static_cast<int>(::getpid() % 500) * 8;
        while (!(PortIsFree(port - 2) && PortIsFree(port - 1) && PortIsFree(port) &&
                 PortIsFree(port + 1)))
            port += 4;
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
    pid_t pid_ = 0;
    int port_ = 0;
};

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
        both, [&] { return first->InMatch() && second->InMatch(); }, std::chrono::seconds(25)));
    Together(
        both, [] { return false; }, std::chrono::milliseconds(500));
    first->MakeCurrent();
    ASSERT_FALSE(first->Project().Resolve<BotManager>().IsPlayWithBot);
    first->SolveOne();
    ASSERT_TRUE(Together(
        both, [&] { return second->OpponentBarAsCurrent() > 0; }, std::chrono::seconds(10)));

    server->Stop();
    Together(
        both, [] { return false; }, std::chrono::seconds(2));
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
