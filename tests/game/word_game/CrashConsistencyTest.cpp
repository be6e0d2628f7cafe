#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateRegistry.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Utf8.h"
#include "game/core/Configs.h"
#include "game/core/Defaults.h"
#include "game/core/Prizes.h"
#include "game/core/Progression.h"
#include "game/economy/PrizePopups.h"
#include "game/front_end/ETutTypes.h"
#include "game/front_end/TutChecker.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/StepJournal.h"
#include "game/sudoku/ItemNumber.h"
#include "game/sudoku/ListCell.h"
#include "game/sudoku/OfflineSudokuGameplayScene.h"
#include "game/sudoku/SelectedCellManager.h"
#include "game/sudoku/SudokuCell.h"
#include "game/sudoku/SudokuRules.h"
#include "game/word_game/ExtraWordManager.h"
#include "game/word_game/LetterFolding.h"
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

// What the stores hold, as one line: the level counter, the daily counter, both
// wallets, the extra-word counters and the words in the extra-word file.
struct Stored {
    int counter = 0;
    int daily = 0;
    int zub = 0;
    int gem = 0;
    int extraFound = 0;
    int extraPrizes = 0;
    int extraInFile = 0;
    int sudoku = 0;  // the Sudoku level counter
    bool operator==(const Stored&) const = default;
    Stored& operator+=(const Stored& change) {
        counter += change.counter;
        daily += change.daily;
        zub += change.zub;
        gem += change.gem;
        extraFound += change.extraFound;
        extraPrizes += change.extraPrizes;
        extraInFile += change.extraInFile;
        sudoku += change.sudoku;
        return *this;
    }
    std::string Line() const {
        std::ostringstream out;
        out << counter << " " << daily << " " << zub << " " << gem << " " << extraFound << " "
            << extraPrizes << " " << extraInFile << " " << sudoku;
        return out.str();
    }
    static Stored Read(const std::string& line) {
        std::istringstream in(line);
        Stored stored;
        in >> stored.counter >> stored.daily >> stored.zub >> stored.gem >> stored.extraFound >>
            stored.extraPrizes >> stored.extraInFile >> stored.sudoku;
        return stored;
    }
};

const char* MomentName(StepJournal::Moment moment) {
    switch (moment) {
        case StepJournal::Moment::JournalWritten:
            return "journal-written";
        case StepJournal::Moment::DatabaseWritten:
            return "database-written";
        case StepJournal::Moment::PrefsSaved:
            return "prefs-saved";
        case StepJournal::Moment::FileWritten:
            return "file-written";
        case StepJournal::Moment::Finished:
            return "finished";
    }
    return "";
}

// The answers of other levels this grid lacks and the player has not found, folded
// as the wheel gives them.
std::vector<std::u32string> NewExtraWords(testing::LevelRun& run, int level) {
    std::vector<std::u32string> mine;
    for (const auto& answer : run.Loader().GetGameLevelStructure().answers)
        mine.push_back(LetterFolding::Fold(answer));
    const auto& found = run.Project().Resolve<FileRepository::ExtraWordRepository>();
    std::vector<std::u32string> words;
    for (int id = level + 1; words.size() < 2; ++id) {
        for (const std::u32string& answer : testing::StoredAnswers(id)) {
            const std::u32string folded = LetterFolding::Fold(answer);
            if (folded == answer && std::find(mine.begin(), mine.end(), folded) == mine.end() &&
                std::find(words.begin(), words.end(), folded) == words.end() &&
                !found.Has(engine::EncodeUtf8(answer)) && words.size() < 2)
                words.push_back(folded);
        }
    }
    return words;
}

// Opens the newest Sudoku level and solves it, the last cell through the board and
// the pad as a player taps them; false when it would not load or win.
bool WinSudoku(testing::LevelRun& run, int fd) {
    OfflineGameMode::Ins().GameMode = EOfflineGameMode::Sudoku;
    const int level = ProgressionManager::Get(Progression::OFFLINE_SUDOKU_LEVEL);
    SelectedOfflineLevel::Id() = level;
    run.Project().Resolve<CSceneManager>().LoadScene("OfflineSudokuGameplay", true);
    ListCell* board = nullptr;
    if (!run.test.RunUntil(
            [&] {
                board = run.runtime.FindObjectOfType<ListCell>();
                return board != nullptr && board->IsLoaded();
            },
            300)) {
        Say(fd, "stuck loading Sudoku level " + std::to_string(level));
        return false;
    }
    run.test.Advance(1.0);  // past the screen fader, which takes the taps
    std::vector<int> empty;
    for (int i = 0; i < SudokuBoard::kCellCount; ++i) {
        if (board->Board().IsEmpty(i))
            empty.push_back(i);
    }
    if (empty.empty())
        return true;
    for (std::size_t i = 0; i + 1 < empty.size(); ++i) {
        board->Board().Fill(empty[i]);
        board->Cell(empty[i])->Show().Forget();
    }
    const int last = empty.back();
    const char digit = board->Board().Answer(last);
    Say(fd, "act sudoku " + std::to_string(level));
    // A second tap on the selected cell would deselect it.
    if (SelectedCellManager::Ins()->SelectedIndex() != last)
        run.test.Tap(board->Cell(last)->GetTransform().Position());
    for (ItemNumber* key : run.runtime.FindObjectsOfType<ItemNumber>(true)) {
        if (key->character == digit) {
            run.test.Tap(key->GetTransform().Position());
            break;
        }
    }
    if (!run.test.RunUntil([board] { return board->isWon; }, 200)) {
        Say(fd, "stuck on Sudoku level " + std::to_string(level));
        return false;
    }
    run.test.StepFrames(2);
    Say(fd, "won sudoku " + std::to_string(level));
    return true;
}

std::vector<LineWord*> HiddenWords(testing::LevelRun& run) {
    std::vector<LineWord*> hidden;
    for (LineWord* word : run.Grid().LineWords()) {
        if (!word->IsShown())
            hidden.push_back(word);
    }
    return hidden;
}

// Plays on the phone's data folder until it is killed: on each level a hint when the
// wallet has the price, two extra words, the extra-word prize when it is due, then
// the answers. Says "act <what>" before each action that changes a store, "ready"
// with what the stores hold once the start (and whatever it finishes of a killed
// run) is done, and "won" when a win is stored. With killAtMoment n > 0 it kills
// itself at the n-th moment a journalled step passes, saying so first.
[[noreturn]] void Play(const fs::path& phone, int fd, int killAtMoment) {
    {
        testing::LevelRun run({.device = {.prefsOnDisk = true, .dataFolder = phone}});
        auto& found = run.Project().Resolve<FileRepository::ExtraWordRepository>();
        if (!run.test.RunUntil([&found] { return found.IsLoaded(); }, 200))
            Say(fd, "stuck loading the extra words");
        const Stored start{ProgressionManager::Get(Progression::PLAYING_OFFLINE),
                           ProgressionManager::Get(Progression::DAILY_PLAYING_OFFLINE),
                           run.Zub().Quantity(),
                           run.Gem().Quantity(),
                           ProgressionManager::Get(Progression::EXTRA_WORD_FOUND),
                           ProgressionManager::Get(Progression::EXTRA_WORD_PRIZE_GOTTEN),
                           static_cast<int>(found.FoundExtraWords().size()),
                           ProgressionManager::Get(Progression::OFFLINE_SUDOKU_LEVEL)};
        Say(fd, "ready " + start.Line());
        int moments = 0;
        run.Project().Resolve<StepJournal>().Observe(
            [fd, killAtMoment, &moments](StepJournal::Moment moment, const std::string& what) {
                if (++moments != killAtMoment)
                    return;
                Say(fd, std::string("kill ") + MomentName(moment) + " " + what);
                ::raise(SIGKILL);
            });
        OfflineSudokuGameplayScene::RegisterTemplates(
            run.runtime.Services().Get<engine::TemplateRegistry>());
        OfflineSudokuGameplayScene::Register(run.runtime);
        TutChecker::SetAsPlayed(ETutTypes::Tutorial_Sudoku);
        for (;;) {
            OfflineGameMode::Ins().GameMode = EOfflineGameMode::WordGame;
            const int level = ProgressionManager::Get(Progression::PLAYING_OFFLINE);
            run.OpenLevel(level);
            // With two words hidden a hint's cell cannot end the level.
            if (run.Zub().HasEnough(Configs::HINT_PRICE) && HiddenWords(run).size() >= 2) {
                Say(fd, "act hint");
                run.TapWorld("WorldCanvas/Hint");
                run.test.StepFrames(2);
            }
            auto& extraWords = run.Scene().Resolve<ExtraWordManager>();
            for (const std::u32string& word : NewExtraWords(run, level)) {
                Say(fd, "act extra");
                extraWords.IsExtraWord(word);
                run.test.StepFrames(2);
            }
            if (ExtraWordManager::Get() >= Defaults::EXTRA_WORD_QUANTITY_TO_PRIZE) {
                Say(fd, "act prize");
                extraWords.GetPrize("");
                run.test.StepFrames(2);
                auto closing = run.Project().Resolve<PopupGoldPrize>().Close(false);
                run.test.StepFrames(2);
            }
            const std::vector<LineWord*> hidden = HiddenWords(run);
            for (std::size_t i = 0; i + 1 < hidden.size(); ++i) {
                run.Swipe(run.SlotsSpelling(hidden[i]->answer));
                run.test.Step();
            }
            Say(fd, "act win " + std::to_string(level));
            if (!hidden.empty())
                run.Swipe(run.SlotsSpelling(hidden.back()->answer));
            if (!run.test.RunUntil([&run] { return run.Victory().GetGameObject().ActiveSelf(); },
                                   200)) {
                Say(fd, "stuck " + std::to_string(level));
                break;
            }
            Say(fd, "won " + std::to_string(level));
            if (!WinSudoku(run, fd))
                break;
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

// What one action the player starts changes in the stores, once it holds.
Stored ChangeOf(const std::string& action) {
    if (action == "hint")
        return {.zub = -Configs::HINT_PRICE};
    if (action == "extra")
        return {.extraFound = 1, .extraInFile = 1};
    if (action == "prize")
        return {.zub = Prizes::EXTRA_WORD_PRIZE, .extraPrizes = 1};
    if (action.starts_with("sudoku ")) {
        const int level = std::stoi(action.substr(7));
        Stored win{.zub = Configs::OFFLINE_LEVEL_GOLD_PRIZE, .sudoku = 1};
        if (SudokuRules::PaysSeasonPrize(level)) {
            const auto [zub, gem] = OfflineVictoryPrize::SeasonPrizeFor(level);
            win.zub += zub;
            win.gem += gem;
        }
        return win;
    }
    const int level = std::stoi(action.substr(4));  // "win <level>"
    Stored win{.counter = 1, .daily = 1, .zub = Configs::OFFLINE_LEVEL_GOLD_PRIZE};
    if (level % OfflineVictoryPrize::kSeasonEvery == 0) {
        const auto [zub, gem] = OfflineVictoryPrize::SeasonPrizeFor(level);
        win.zub += zub;
        win.gem += gem;
    }
    return win;
}

// How many of the actions started, in order, the stores hold whole: at least
// `stored` (those the player saw stored), and nothing when no number of them
// explains what the stores hold, a lost or half-applied action.
std::optional<std::size_t> ActionsHeld(Stored before, const std::vector<std::string>& started,
                                       std::size_t stored, const Stored& after) {
    for (std::size_t held = 0; held <= started.size(); ++held) {
        if (held >= stored && before == after)
            return held;
        if (held < started.size())
            before += ChangeOf(started[held]);
    }
    return std::nullopt;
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
// killed with SIGKILL again and again: at random moments, and at a chosen moment of
// a step's commit (the journal written, a store written, the step finished). Its
// actions write two stores each: a win (counters and wallets), an extra word (its
// file and its counters), the extra-word prize (its counter and the wallet); a hint
// changes the wallet and the level's reveal record. After every kill the stores
// must pass their checks, and after every restart they must hold each action the
// player started whole or not at all, in order, with none it saw stored lost.
// QUOREL_KILL_TEST_KILLS sets the number of kills.
TEST(CrashConsistencyTest, AKilledGameAlwaysRestartsWithEachActionWholeOrNone) {
    engine::testing::TempFolder phone;
    std::mt19937 random(std::random_device{}());
    const int kills = KillsWanted();

    std::optional<Stored> held;          // what the stores held at the last start
    std::optional<int> first;            // the counter of the first start
    std::vector<std::string> started;    // the actions started since
    std::size_t seenStored = 0;          // of those, how many the player saw stored
    int aimed = 0;                       // kills at a moment of a commit
    std::map<std::string, int> aimedAt;  // by moment
    int aimedWhole = 0;                  // after which the restart had the cut action
    int aimedNone = 0;                   // and none of it
    std::optional<std::size_t> cut;      // the action an aimed kill cut, until the restart
    std::map<std::string, int> actions;  // started, by kind
    int wins = 0;
    int corrupt = 0;
    int badStarts = 0;  // stores that no order of whole actions explains
    int failedStarts = 0;
    // Random kills land within this long after the start; widened as the runs show
    // how long a start and a level take here.
    double spanMs = 3000;

    const auto readReady = [&](const std::string& line) {
        const Stored now = Stored::Read(line.substr(6));
        if (!first)
            first = now.counter;
        if (now.extraFound != now.extraInFile || now.daily != now.counter - *first) {
            ++badStarts;
            ADD_FAILURE() << "the stores disagree: " << now.Line();
        }
        if (held) {
            const auto whole = ActionsHeld(*held, started, seenStored, now);
            if (!whole) {
                ++badStarts;
                std::string tried;
                for (const std::string& action : started)
                    tried += " [" + action + "]";
                ADD_FAILURE() << "the stores hold " << now.Line() << " after " << held->Line()
                              << " and the actions" << tried << " (" << seenStored
                              << " seen stored)";
            } else if (cut) {
                (*whole > *cut ? aimedWhole : aimedNone) += 1;
            }
        }
        held = now;
        started.clear();
        seenStored = 0;
        cut.reset();
    };

    for (int kill = 0; kill <= kills; ++kill) {
        const bool last = kill == kills;  // the last start only reports
        const bool aim = !last && kill % 2 == 1;
        // The moments a level passes: some in each of its four or five steps.
        const int killAtMoment = aim ? std::uniform_int_distribution<int>(1, 24)(random) : 0;
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            Play(phone.path(), pipeFds[1], killAtMoment);
        }
        ::close(pipeFds[1]);
        Lines lines(pipeFds[0]);
        const Clock::time_point started_at = Clock::now();
        const Clock::time_point killAt =
            started_at + std::chrono::microseconds(static_cast<long long>(
                             std::uniform_real_distribution<double>(0, spanMs * 1000)(random)));
        bool ready = false;
        bool killed = false;
        const auto take = [&](const std::string& line) {
            if (line.starts_with("ready ")) {
                ready = true;
                readReady(line);
            } else if (line.starts_with("act ")) {
                started.push_back(line.substr(4));
                actions[started.back().substr(0, started.back().find(' '))] += 1;
            } else if (line.starts_with("won ")) {
                seenStored = started.size();
                ++wins;
            } else if (line.starts_with("kill ")) {
                killed = true;
                ++aimed;
                aimedAt[line.substr(5, line.find(' ', 5) - 5)] += 1;
                if (!started.empty())
                    cut = started.size() - 1;
            } else {
                ADD_FAILURE() << "the player says: " << line;
            }
        };
        while (!killed) {
            const Clock::time_point deadline =
                last || aim ? started_at + std::chrono::seconds(120) : killAt;
            const std::optional<std::string> line = lines.Next(deadline);
            if (line) {
                take(*line);
                if (last && ready)
                    break;
                continue;
            }
            if (killed)
                break;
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
            killed = true;
        }
        ::kill(child, SIGKILL);
        // What the child said before it died still counts.
        while (const std::optional<std::string> line =
                   lines.Next(Clock::now() + std::chrono::seconds(5)))
            take(*line);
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
    std::ostringstream moments;
    for (const auto& [moment, count] : aimedAt)
        moments << " " << moment << " " << count;
    std::ostringstream kinds;
    for (const auto& [kind, count] : actions)
        kinds << " " << kind << " " << count;
    std::cout << "kills " << kills << " (at a moment of a commit " << aimed << ":" << moments.str()
              << "; the restart had the cut action whole after " << aimedWhole
              << " of them, none of it after " << aimedNone << "), actions started" << kinds.str()
              << ", wins seen stored " << wins << ", corrupt stores " << corrupt
              << ", restarts with a lost or half-applied action " << badStarts << ", failed starts "
              << failedStarts << "\n";
}

}  // namespace
}  // namespace game
