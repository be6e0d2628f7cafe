#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "game/core/Configs.h"
#include "game/core/Progression.h"
#include "game/persistence/ProgressionManager.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/OfflineVictoryPrize.h"
#include "game/word_game/WordRegion.h"
#include "tests/game/word_game/OfflineLevelRun.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// ---- The player: a child process playing the newest level again and again ----

void Say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
}

// Plays on the phone's data folder until it is killed. Tells the parent what the
// stores hold once the start (with whatever it finishes of a killed run) is done,
// when the last word of a level is about to be swiped, and when the win is stored.
[[noreturn]] void Play(const fs::path& phone, int fd) {
    {
        testing::LevelRun run({.device = {.prefsOnDisk = true, .dataFolder = phone}});
        Say(fd,
            "ready " + std::to_string(ProgressionManager::Get(Progression::PLAYING_OFFLINE)) + " " +
                std::to_string(ProgressionManager::Get(Progression::DAILY_PLAYING_OFFLINE)) + " " +
                std::to_string(run.Zub().Quantity()) + " " + std::to_string(run.Gem().Quantity()));
        for (;;) {
            const int level = ProgressionManager::Get(Progression::PLAYING_OFFLINE);
            run.OpenLevel(level);
            std::vector<LineWord*> hidden;
            for (LineWord* word : run.Grid().LineWords()) {
                if (!word->IsShown())
                    hidden.push_back(word);
            }
            for (std::size_t i = 0; i + 1 < hidden.size(); ++i) {
                run.Swipe(run.SlotsSpelling(hidden[i]->answer));
                run.test.Step();
            }
            Say(fd, "win-frame " + std::to_string(level));
            if (!hidden.empty())
                run.Swipe(run.SlotsSpelling(hidden.back()->answer));
            if (!run.test.RunUntil([&run] { return run.Victory().GetGameObject().ActiveSelf(); },
                                   200)) {
                Say(fd, "stuck " + std::to_string(level));
                break;
            }
            Say(fd, "won " + std::to_string(level));
        }
    }
    ::_exit(0);
}

// ---- The phone's owner: kills the player, checks the stores, starts it again ----

// Lines from the child, as they come.
class Lines {
public:
    explicit Lines(int fd) : fd_(fd) {}
    ~Lines() { ::close(fd_); }
    // The next line, or nothing at the deadline or when the child is gone.
    std::optional<std::string> Next(Clock::time_point deadline) {
        for (;;) {
            if (const auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            if (closed_)
                return std::nullopt;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return std::nullopt;
            pollfd slot{fd_, POLLIN, 0};
            if (::poll(&slot, 1, static_cast<int>(left.count())) <= 0)
                continue;
            char chunk[512];
            const ssize_t got = ::read(fd_, chunk, sizeof chunk);
            if (got <= 0)
                closed_ = true;
            else
                buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }

private:
    int fd_;
    std::string buffer_;
    bool closed_ = false;
};

// What the stores must hold after the wins of levels first .. counter-1.
struct Expected {
    int zub;
    int gem;
};
Expected AfterWins(int first, int counter, Expected start) {
    for (int level = first; level < counter; ++level) {
        start.zub += Configs::OFFLINE_LEVEL_GOLD_PRIZE;
        if (level % OfflineVictoryPrize::kSeasonEvery == 0) {
            const auto [zub, gem] = OfflineVictoryPrize::SeasonPrizeFor(level);
            start.zub += zub;
            start.gem += gem;
        }
    }
    return start;
}

// The problems of the stores a kill left, as the next start finds them.
std::vector<std::string> CheckStores(const fs::path& phone) {
    std::vector<std::string> problems;
    for (const auto& entry : fs::directory_iterator(phone)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos)
            problems.push_back(name + " was set aside");
        if (entry.path().extension() == ".json") {
            const std::optional<std::string> text = engine::ReadWholeFile(entry.path());
            if (!text || !nlohmann::json::accept(*text))
                problems.push_back(name + " does not parse");
        }
    }
    const fs::path database = phone / "Quorel.db";
    if (fs::exists(database)) {
        sqlite3* db = nullptr;
        std::string verdict = "cannot be opened";
        // Read-write, so a journal left by the kill is rolled back as the game's open does.
        if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        if (verdict != "ok")
            problems.push_back("Quorel.db: " + verdict);
    }
    return problems;
}

int KillsWanted() {
    const char* wanted = std::getenv("QUOREL_KILL_TEST_KILLS");
    return wanted != nullptr ? std::max(1, std::atoi(wanted)) : 24;
}

// A scripted player plays the real game on real stores in a child process that is
// killed with SIGKILL, at random moments and aimed at the frame of a win, again and
// again. After every kill the stores must pass their checks, and after every
// restart the level counter and the wallets must be a pair that play can reach,
// with no stored win lost. QUOREL_KILL_TEST_KILLS sets the number of kills.
TEST(CrashConsistencyTest, AKilledGameAlwaysRestartsWithAWholeWinOrNone) {
    engine::testing::TempFolder phone;
    std::mt19937 random(std::random_device{}());
    const int kills = KillsWanted();

    std::optional<int> first;  // the counter of the first start
    Expected start{};
    int lastWon = 0;             // the last win the child saw stored
    int lastTried = 0;           // the last level whose winning word was swiped
    int aimed = 0;               // kills aimed at a win's frame
    int aimedWhole = 0;          // of those, the kills after which the restart had the win
    int aimedNone = 0;           // and those after which it had none of it
    std::optional<int> aimedAt;  // the level an aimed kill cut, until the restart
    int wins = 0;
    int corrupt = 0;
    int badPairs = 0;
    int lostWins = 0;
    int failedStarts = 0;
    // Random kills land within this long after the start; widened as the runs show
    // how long a start and a level take here.
    double spanMs = 3000;

    const auto readReady = [&](const std::string& line) {
        std::istringstream in(line.substr(6));
        int counter = 0, daily = 0, zub = 0, gem = 0;
        in >> counter >> daily >> zub >> gem;
        if (!first) {
            first = counter;
            start = {zub, gem};
        }
        if (aimedAt) {
            (counter > *aimedAt ? aimedWhole : aimedNone) += 1;
            aimedAt.reset();
        }
        const Expected expected = AfterWins(*first, counter, start);
        if (zub != expected.zub || gem != expected.gem || daily != counter - *first) {
            ++badPairs;
            ADD_FAILURE() << "counter " << counter << " (daily " << daily << ") with " << zub
                          << " zub and " << gem << " gem; play reaches " << expected.zub << " and "
                          << expected.gem;
        }
        if (counter < lastWon + 1 || counter > std::max(lastTried, *first - 1) + 1) {
            ++lostWins;
            ADD_FAILURE() << "counter " << counter << " after the stored win of level " << lastWon
                          << " and the try of " << lastTried;
        }
    };

    for (int kill = 0; kill <= kills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            Play(phone.path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        Lines lines(pipeFds[0]);
        const bool last = kill == kills;  // the last start only reports
        const bool aim = !last && kill % 2 == 1;
        const Clock::time_point started = Clock::now();
        const Clock::time_point killAt =
            started + std::chrono::microseconds(static_cast<long long>(
                          std::uniform_real_distribution<double>(0, spanMs * 1000)(random)));
        bool ready = false;
        bool killed = false;
        bool winFrame = false;
        const auto take = [&](const std::string& line) {
            if (line.starts_with("ready ")) {
                ready = true;
                readReady(line);
            } else if (line.starts_with("win-frame ")) {
                lastTried = std::stoi(line.substr(10));
                winFrame = true;
            } else if (line.starts_with("won ")) {
                lastWon = std::stoi(line.substr(4));
                winFrame = false;
                ++wins;
            } else {
                ADD_FAILURE() << "the player says: " << line;
            }
        };
        while (!killed) {
            const Clock::time_point deadline =
                last ? started + std::chrono::seconds(120)
                     : (aim ? started + std::chrono::seconds(120) : killAt);
            const std::optional<std::string> line = lines.Next(deadline);
            if (line) {
                take(*line);
                if (last && ready)
                    break;
                if (aim && winFrame) {
                    // Within the frame of the win: the commit takes a few milliseconds.
                    std::this_thread::sleep_for(std::chrono::microseconds(
                        std::uniform_int_distribution<int>(0, 8000)(random)));
                    ::kill(child, SIGKILL);
                    killed = true;
                    ++aimed;
                }
                continue;
            }
            if (Clock::now() < deadline) {
                ++failedStarts;
                int status = 0;
                ::waitpid(child, &status, 0);
                ADD_FAILURE() << "the player ended by itself, status " << status;
                break;
            }
            if (last || aim) {
                ++failedStarts;
                ADD_FAILURE() << "the player made no progress in two minutes";
            }
            ::kill(child, SIGKILL);
            killed = true;
        }
        ::kill(child, SIGKILL);
        // What the child said before it died still counts.
        while (const std::optional<std::string> line =
                   lines.Next(Clock::now() + std::chrono::seconds(5)))
            take(*line);
        if (aim && killed && lastTried > 0)
            aimedAt = lastTried;
        int status = 0;
        ::waitpid(child, &status, 0);
        // The temporary folders the killed run could not remove.
        const std::string mark = "quorel-temp-" + std::to_string(child) + "-";
        for (const auto& entry : fs::directory_iterator(fs::temp_directory_path())) {
            if (entry.path().filename().string().starts_with(mark))
                fs::remove_all(entry.path());
        }
        if (!ready && !aim && !last)
            spanMs *= 1.1;  // killed while starting: aim later next time
        for (const std::string& problem : CheckStores(phone.path())) {
            ++corrupt;
            ADD_FAILURE() << "after kill " << kill << ": " << problem;
        }
    }
    std::cout << "kills " << kills << " (aimed at a win's frame " << aimed
              << "; the restart had the whole win after " << aimedWhole << " of them, none of it"
              << " after " << aimedNone << "), wins seen stored " << wins << ", corrupt stores "
              << corrupt << ", unreachable counter and wallet pairs " << badPairs << ", lost wins "
              << lostWins << ", failed starts " << failedStarts << "\n";
}

}  // namespace
}  // namespace game
