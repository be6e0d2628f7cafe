/*
 * Checks what the game's installer binds: what is made at the start, what waits for a request,
 * where each component lives, and that nothing is made twice. The expectations stand in one table,
 * kRows, which is compared with the container's creation log and then used to request each row.
 * Other tests look at bindings that need more than a row: one client behind many contracts, the
 * main thread queue, and a console command that depends on a setting. Tests build their own
 * runtime and container, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/ResolutionError.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "game/app/GlobalInstaller.h"
#include "game/core/AddCommands.h"
#include "game/core/IMainCurrencyWallet.h"
#include "game/core/InternetConnectivity.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/GemManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/PrizeKinds.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/PrizeRepository.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/VexaAd.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/BackBtn.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/MusicHandler.h"
#include "game/front_end/PleaseWaitOverlay.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupInput.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/ScreenFader.h"
#include "game/front_end/SmallBehaviours.h"
#include "game/front_end/TutChecker.h"
#include "game/front_end/TutManager.h"
#include "game/front_end/UpdatePopups.h"
#include "game/front_end/VexaMusic.h"
#include "game/front_end/VexaSfx.h"
#include "game/game_server/AdminMessages.h"
#include "game/game_server/BanManager.h"
#include "game/game_server/NakamaHandler.h"
#include "game/game_server/PopupBan.h"
#include "game/game_server/ServerDataOfflineCache.h"
#include "game/meta/LocalDataMarkers.h"
#include "game/meta/LuckySpinChances.h"
#include "game/online_match/BotManager.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/BotRepository.h"
#include "game/persistence/ChatRepository.h"
#include "game/persistence/Conn.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/GloryHallRepository.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "game/persistence/OnlineGameRepository.h"
#include "game/persistence/QuestRepository.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "game/persistence/SocialMediaRepository.h"
#include "game/persistence/SaveFailureNotice.h"
#include "game/persistence/StepJournal.h"
#include "game/persistence/SudokuLevelProgressRepository.h"
#include "game/persistence/SudokuLevelRepository.h"
#include "game/persistence/VexaLite.h"
#include "game/word_game/BannerAdShower.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace engine {
// Readable failures: "Conn@start", "VexaSfx@request".
void PrintTo(const CreationRecord& record, std::ostream* out) {
    *out << record.type << (record.phase == CreationPhase::ContainerStart ? "@start" : "@request");
}
}  // namespace engine

namespace game {
namespace {

// Where a binding's object lives: Root is a component on the container's root object, Hierarchy is
// a component on some other object, and New is a plain object that is not a component. The first
// test checks this split for each row.
enum class Kind { Root, New, Hierarchy };

// Resolves a row's contract as a first request would; gives the component for
// root and hierarchy rows.
template <class Contract>
engine::Component* Request(engine::Container& container) {
    // The contract's type decides at compile time what comes back. A contract that is not a
    // component still gets resolved, which is the point of the request, but yields null, and the
    // caller reads that null as Kind::New.
    Contract& made = container.Resolve<Contract>();
    if constexpr (std::is_base_of_v<engine::Component, Contract>) {
        return &made;
    } else {
        return nullptr;
    }
}

// The rows of the binding table registered so far, in table order.
struct Row {
    // Used to name the row in failure messages. Rows marked 0 have no number of their own, so it
    // is not a unique key.
    int number;
    // The type name as the creation log writes it, which may differ from the contract requested:
    // the VexaLite row asks for IOrm, yet the log must say "VexaLite". Both the comparison at the
    // start and the count of instances match on this string.
    const char* implementation;
    Kind kind;
    // Made when the container starts, without anyone asking for it.
    bool eager;
    // A plain function pointer, so rows with unrelated contract types fit in one array. Each
    // points to its own instance of Request.
    engine::Component* (*request)(engine::Container&);
    // A lazy row that an eager row (or an object under the root) needs is made
    // at the start all the same.
    bool neededAtStart = false;
};
// A binding that is made at the start needs a row here, or the comparison of the two sets fails.
// When an eager class gains a dependency on a lazy one, the lazy row has to get `neededAtStart` as
// well.
const Row kRows[] = {
    // The load screen's markers come first; they have no row of their own.
    {0, "LocalDataMarkers", Kind::New, true, &Request<LocalDataMarkers>},
    {1, "LevelOrderNumber", Kind::Root, true, &Request<LevelOrderNumber>},
    {2, "BackBtn", Kind::Root, true, &Request<BackBtn>},
    {3, "MusicHandler", Kind::Root, true, &Request<MusicHandler>},
    {4, "SetTargetFramerate", Kind::Root, true, &Request<SetTargetFramerate>},
    {5, "VexaMusic", Kind::Root, true, &Request<VexaMusic>},
    {6, "PleaseWaitOverlay", Kind::Hierarchy, false, &Request<PleaseWaitOverlay>},
    {7, "VexaAd", Kind::Root, true, &Request<VexaAd>},
    {8, "InternetConnectivity", Kind::New, false, &Request<InternetConnectivity>},
    {9, "PopupMessage", Kind::Hierarchy, false, &Request<PopupMessage>},
    {10, "PopupBigMessage", Kind::Hierarchy, false, &Request<PopupBigMessage>},
    {11, "VexaSfx", Kind::Root, false, &Request<VexaSfx>, true},
    {12, "ScreenFader", Kind::Hierarchy, false, &Request<ScreenFader>, true},
    {13, "CSceneManager", Kind::Root, false, &Request<CSceneManager>, true},
    {14, "PopupGoldPrize", Kind::Hierarchy, false, &Request<PopupGoldPrize>},
    {15, "PopupHonorNamePrize", Kind::Hierarchy, false, &Request<PopupHonorNamePrize>},
    {16, "PopupInput", Kind::Hierarchy, false, &Request<PopupInput>},
    {17, "PopupKeyPrize", Kind::Hierarchy, false, &Request<PopupKeyPrize>},
    {18, "PrizeQueue", Kind::New, false, &Request<PrizeQueue>},
    {19, "PrizeRepository", Kind::New, false, &Request<PrizeRepository>},
    {20, "ArenaRepository", Kind::New, false, &Request<ArenaRepository>, true},
    {21, "TutChecker", Kind::New, true, &Request<TutChecker>},
    {23, "TutManager", Kind::Hierarchy, false, &Request<TutManager>, true},
    {24, "AvatarRepository", Kind::New, true, &Request<AvatarRepository>},
    {25, "RateUsHistory", Kind::Root, true, &Request<RateUsHistory>},
    {26, "PopupRateUs", Kind::Hierarchy, false, &Request<PopupRateUs>},
    {27, "PopupConfirm", Kind::Hierarchy, false, &Request<PopupConfirm>, true},
    {28, "PopupForceUpdate", Kind::Hierarchy, false, &Request<PopupForceUpdate>},
    {29, "PopupUpdate", Kind::Hierarchy, false, &Request<PopupUpdate>},
    // The journal of durable steps comes with the database's rows; it has no row of its own.
    {0, "StepJournal", Kind::New, true, &Request<StepJournal>},
    {30, "Conn", Kind::Root, true, &Request<Conn>},
    {31, "VexaLite", Kind::New, false, &Request<IOrm>, true},
    {32, "QuorelContext", Kind::New, true, &Request<QuorelContext>},
    {33, "LuckySpinChances", Kind::New, true, &Request<LuckySpinChances>},
    {34, "SelectedOfflineLevel", Kind::New, false, &Request<SelectedOfflineLevel>},
    {35, "ZubManager", Kind::Root, true, &Request<ZubManager>},
    {36, "GemManager", Kind::Root, true, &Request<GemManager>},
    {37, "ServerDataOfflineCache", Kind::Root, true, &Request<ServerDataOfflineCache>},
    {38, "OfflineWordGameRepository", Kind::New, true, &Request<OfflineWordGameRepository>},
    {39, "ExtraWordRepository", Kind::Root, true, &Request<FileRepository::ExtraWordRepository>},
    {40, "SudokuLevelRepository", Kind::Root, true, &Request<SudokuLevelRepository>},
    {41, "SudokuLevelProgressRepository", Kind::New, true, &Request<SudokuLevelProgressRepository>},
    {42, "GloryHallRepository", Kind::Root, true, &Request<FileRepository::GloryHallRepository>},
    {43, "ChatRepository", Kind::Root, true, &Request<ChatRepository>},
    {44, "BotRepository", Kind::New, true, &Request<BotRepository>},
    {45, "SocialMediaRepository", Kind::New, true, &Request<SocialMediaRepository>},
    {46, "QuestRepository", Kind::New, true, &Request<FileRepository::QuestRepository>},
    {47, "BannerAdShower", Kind::Root, true, &Request<BannerAdShower>},
    {48, "MainThreadDispatcher", Kind::Root, true, &Request<MainThreadDispatcher>},
    {49, "OnlineGameRepository", Kind::New, false, &Request<OnlineGameRepository>},
    {50, "PopupBan", Kind::Hierarchy, false, &Request<PopupBan>},
    {51, "BanManager", Kind::Root, true, &Request<BanManager>},
    {52, "AddCommands", Kind::Root, true, &Request<AddCommands>},
    {53, "BotManager", Kind::Root, true, &Request<BotManager>},
    {54, "AdminMessages", Kind::Root, true, &Request<AdminMessages>},
    {55, "NakamaHandler", Kind::Root, true, &Request<NakamaHandler>},
    {0, "SaveFailureNotice", Kind::Root, true, &Request<SaveFailureNotice>},
};

// A core runtime with a project container already installed and started. The base class is
// constructed before the members, so `runtime` exists when the initialiser of `container` uses it.
// Tests that need other bindings pass their own installer; by default the game's full set is
// bound.
struct Installed : testing::CoreTestRuntime {
    engine::Container& container;
    explicit Installed(engine::Installer installer = &GlobalInstaller::InstallBindings)
        : container(engine::DependencyInjection::Install(runtime, std::move(installer))
                        .Project()
                        .GetContainer()) {}
};

TEST(GlobalInstallerTest, EagerRowsAtStartLazyRowsAtTheirFirstRequest) {
    Installed core;
    // What exists once the container has started: the eager rows, and the lazy
    // ones they (or the objects under the root, injected at the start) need.
    std::set<std::string> atStart;
    // The log has to be read before the first request below, since requests add the lazy rows to
    // it.
    for (const engine::CreationRecord& record : core.container.CreationLog())
        atStart.insert(record.type);
    std::set<std::string> expected;
    for (const Row& row : kRows) {
        if (row.eager || row.neededAtStart)
            expected.insert(row.implementation);
    }
    // Equality works both ways: it fails when an eager row was not made, and also when a lazy row
    // was made too early or an unlisted type appeared. Because these are sets, a type made twice
    // would not show here; the counts at the end cover that.
    EXPECT_EQ(atStart, expected);

    for (const Row& row : kRows) {
        // For a lazy row this is the first request and creates the object; for the others it
        // returns what the start already made.
        const engine::Component* component = row.request(core.container);
        const bool onRoot =
            component != nullptr && &component->GetGameObject() == &core.container.Root();
        // The two checks together tell the three kinds apart. A Root row gives a component on the
        // root object, a Hierarchy row gives a component that is not on it, and a New row gives
        // null, which makes `onRoot` false as well.
        EXPECT_EQ(onRoot, row.kind == Kind::Root) << row.number;
        EXPECT_EQ(component != nullptr, row.kind != Kind::New) << row.number;
    }
    // Every binding is single: each is made once, and asking again makes nothing new.
    const std::size_t made = core.container.CreationLog().size();
    for (const Row& row : kRows)
        row.request(core.container);
    EXPECT_EQ(core.container.CreationLog().size(), made);
    // A multiset keeps repeats, so the count is 2 if two bindings each made their own instance of
    // one type. An unchanged log length alone would miss that, as both would already exist after
    // the first round.
    std::multiset<std::string> names;
    for (const engine::CreationRecord& record : core.container.CreationLog())
        names.insert(record.type);
    for (const Row& row : kRows)
        EXPECT_EQ(names.count(row.implementation), 1u) << row.implementation;
}

// The parameter pack expands to one resolve per contract, in the order given. With several base
// classes, a base may sit at a different offset inside the object, so addresses of the contracts
// themselves could differ for one and the same handler. Casting down to NakamaHandler first makes
// them comparable. If a contract resolves to some other class, the reference cast throws
// std::bad_cast and the test fails.
template <class... Contracts>
std::vector<const void*> Addresses(engine::Container& container) {
    // Each contract, converted back to the handler, must be the handler itself.
    return {
        static_cast<const void*>(&dynamic_cast<NakamaHandler&>(container.Resolve<Contracts>()))...};
}

TEST(GlobalInstallerTest, OneGameServerClientStandsBehindAllTwentyThreeContracts) {
    Installed core;
    // Resolving the class itself is the twenty-third contract; the other 22 are listed below and
    // compared with this one.
    NakamaHandler& handler = core.container.Resolve<NakamaHandler>();
    const std::vector<const void*> addresses =
        Addresses<ServerConnectorExternalService, ServerDataWriter, ServerDataReader,
                  SubmitScoreToLeaderboard, LoadLeaderboard, LoadWeeklyLeaderboard, SetUserData,
                  StartMatchmaking, CancelMatchmaking, SendProgress, SendChat,
                  IRegisterMatchMakingEvents, RegisterToProgressEvent, RegisterToChatEvent,
                  RegisterToOpponentLeaveExternalService, LeaveMatchAndCloseSocket, ReportChatAbuse,
                  RegisterToBanEvent, ShouldForceUpdate, IGetAdminMessagesExternalService,
                  IGetShopExternalService, IGetTopOneOfWeeklyLeaderboard>(core.container);
    // The size follows from the length of the list above, so this pins the number of contracts
    // checked: dropping one from the list by accident makes it fail.
    EXPECT_EQ(addresses.size(), 22u);
    for (const void* address : addresses)
        EXPECT_EQ(address, &handler);
}

// Uses the installer's public entry point and neither boots a scene nor steps a frame. Finding
// AddCommands on the root, without any request for it, shows that the container was started and
// not only filled with bindings.
TEST(GlobalInstallerTest, InstallBuildsTheContainerBeforeTheFirstScene) {
    testing::CoreTestRuntime core;
    GlobalInstaller::Install(core.runtime);
    engine::DependencyInjection* di = engine::DependencyInjection::Of(core.runtime);
    ASSERT_NE(di, nullptr);
    EXPECT_TRUE(di->HasProject());
    EXPECT_NE(di->Project().Root().GetComponent<AddCommands>(), nullptr);
}

TEST(MainThreadDispatcherTest, WorkFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    Installed core;
    auto& dispatcher = core.container.Resolve<MainThreadDispatcher>();
    std::vector<int> ran;
    const auto mainThread = std::this_thread::get_id();
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            // `ran` needs no lock, because the queued work touches it on the main thread only. The
            // thread check inside the callback guards that assumption. `i` is copied, since the
            // loop moves on before the callback runs.
            dispatcher.Enqueue([&ran, i, mainThread] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                ran.push_back(i);
            });
        }
    });
    // After the join all three entries are surely queued, so the empty list shows that Enqueue
    // does not run work on the spot. One step then runs the whole queue, in the order it was
    // filled.
    worker.join();
    EXPECT_TRUE(ran.empty());
    core.test.Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

TEST(AddCommandsTest, AddzubExistsOnlyWithTheDeveloperSettingAndAddsToTheWallet) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer build" : "normal build");
        // A fresh runtime for each pass, so the command registered in one cannot be seen in the
        // other.
        testing::CoreTestRuntime core;
        // Has to be set before the install: AddCommands is an eager binding and is made as the
        // container starts.
        core.App().developer = developer;
        engine::Container& container =
            engine::DependencyInjection::Install(core.runtime, &GlobalInstaller::InstallBindings)
                .Project()
                .GetContainer();
        ZubManager& wallet = container.Resolve<ZubManager>();
        // The balance may take some frames to arrive. Waiting for the default first gives the sum
        // at the end a known starting point; otherwise a late load could overlap with the added
        // amount.
        ASSERT_TRUE(
            core.test.RunUntil([&] { return wallet.Quantity() == ZubManager::kDefaultBalance; }));
        engine::DebugConsole& console = core.test.console();
        EXPECT_EQ(console.HasCommand("addzub"), developer);
        if (!developer)
            continue;
        // Exactly one command is registered, so reading the entry at index 0 is sure to give
        // "addzub".
        ASSERT_EQ(console.Commands().size(), 1u);
        EXPECT_EQ(console.Commands()[0].description, "adding zub");
        EXPECT_TRUE(console.Execute("addzub"));
        // The amount is read with no step after Execute, so the command must change the wallet at
        // once: the default balance plus 1000000.
        EXPECT_EQ(wallet.Quantity(), ZubManager::kDefaultBalance + 1000000);
    }
}

TEST(AddCommandsTest, WithoutAWalletItIsNeverMade) {
    // Binds AddCommands alone, without the wallet it depends on. Being eager, it is attempted
    // during the install, where the failure is logged as an error and does not throw out of
    // Install. An explicit request for it afterwards does throw.
    Installed core(
        [](engine::Container& root) { root.Bind<AddCommands>().FromNewComponentOnRoot().Eager(); });
    EXPECT_TRUE(
        core.test.log().ContainsAt(engine::LogLevel::Error, "No binding for IMainCurrencyWallet"));
    EXPECT_THROW(core.container.Resolve<AddCommands>(), engine::ResolutionError);
}

}  // namespace
}  // namespace game
