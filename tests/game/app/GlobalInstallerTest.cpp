#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "game/core/AddCommands.h"
#include "game/app/GlobalInstaller.h"
#include "game/core/IMainCurrencyWallet.h"
#include "game/core/InternetConnectivity.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/persistence/Conn.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/VexaLite.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

enum class Kind { Root, New, Hierarchy };

// The rows of the binding table registered so far, in table order.
struct Row {
    int number;
    const char* implementation;
    Kind kind;
    bool eager;
    // A lazy row that an eager row needs is made at the start all the same.
    bool neededAtStart = false;
};
const Row kRows[] = {
    {8, "InternetConnectivity", Kind::New, false},
    {30, "Conn", Kind::Root, true},
    {31, "VexaLite", Kind::New, false, true},
    {32, "QuorelContext", Kind::New, true},
    {48, "MainThreadDispatcher", Kind::Root, true},
    {52, "AddCommands", Kind::Root, true},
};

// Resolves a row's contract, as a first request would.
void Request(engine::Container& container, int number) {
    switch (number) {
        case 8:
            container.Resolve<InternetConnectivity>();
            return;
        case 30:
            container.Resolve<Conn>();
            return;
        case 31:
            container.Resolve<IOrm>();
            return;
        case 32:
            container.Resolve<QuorelContext>();
            return;
        case 48:
            container.Resolve<MainThreadDispatcher>();
            return;
        case 52:
            container.Resolve<AddCommands>();
            return;
    }
    FAIL() << "no contract for row " << number;
}

engine::Component* OnRoot(engine::Container& container, int number) {
    engine::GameObject& root = container.Root();
    switch (number) {
        case 30:
            return root.GetComponent<Conn>();
        case 48:
            return root.GetComponent<MainThreadDispatcher>();
        case 52:
            return root.GetComponent<AddCommands>();
    }
    return nullptr;
}

struct Installed : testing::CoreTestRuntime {
    engine::Container& container;
    explicit Installed(engine::Installer installer = &GlobalInstaller::InstallBindings)
        : container(engine::DependencyInjection::Install(runtime, std::move(installer))
                        .Project()
                        .GetContainer()) {}
};

TEST(GlobalInstallerTest, EagerRowsAtStartLazyRowsAtTheirFirstRequestInTableOrder) {
    Installed core;
    std::vector<engine::CreationRecord> expected;
    for (const Row& row : kRows) {
        if (row.eager || row.neededAtStart)
            expected.push_back({row.implementation, engine::CreationPhase::ContainerStart});
    }
    EXPECT_EQ(core.container.CreationLog(), expected);

    for (const Row& row : kRows) {
        Request(core.container, row.number);
        if (!row.eager && !row.neededAtStart)
            expected.push_back({row.implementation, engine::CreationPhase::FirstRequest});
    }
    // Every binding is single: asking again makes nothing new.
    for (const Row& row : kRows)
        Request(core.container, row.number);
    EXPECT_EQ(core.container.CreationLog(), expected);

    for (const Row& row : kRows) {
        EXPECT_EQ(OnRoot(core.container, row.number) != nullptr, row.kind == Kind::Root)
            << row.number;
    }
}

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
            dispatcher.Enqueue([&ran, i, mainThread] {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                ran.push_back(i);
            });
        }
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    core.test.Step();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}

struct RecordingWallet : IMainCurrencyWallet {
    std::vector<int> added;
    void Add(int amount) override { added.push_back(amount); }
};

TEST(AddCommandsTest, AddzubExistsOnlyWithTheDeveloperSettingAndAddsThroughTheWallet) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer build" : "normal build");
        testing::CoreTestRuntime core;
        core.App().developer = developer;
        engine::Container& container =
            engine::DependencyInjection::Install(
                core.runtime,
                [](engine::Container& root) {
                    GlobalInstaller::InstallBindings(root);
                    root.Bind<RecordingWallet, IMainCurrencyWallet>().FromNew().Eager();
                })
                .Project()
                .GetContainer();
        core.test.Step();  // AddCommands starts
        engine::DebugConsole& console = core.test.console();
        EXPECT_EQ(console.HasCommand("addzub"), developer);
        if (!developer)
            continue;
        ASSERT_EQ(console.Commands().size(), 1u);
        EXPECT_EQ(console.Commands()[0].description, "adding zub");
        EXPECT_TRUE(console.Execute("addzub"));
        EXPECT_EQ(container.Resolve<RecordingWallet>().added, std::vector<int>{1000000});
    }
}

TEST(AddCommandsTest, WithoutAWalletTheCommandOnlyWarns) {
    Installed core;
    core.container.Resolve<AddCommands>().AddCoin();
    EXPECT_TRUE(core.test.log().ContainsAt(engine::LogLevel::Warning, "addzub"));
}

}  // namespace
}  // namespace game
