#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/ProjectContext.h"
#include "engine/net/NetService.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/tasks/Task.h"
#include "game/core/GameRuntime.h"
#include "game/game_server/NakamaHandler.h"
#include "game/persistence/ChatRepository.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

// The game-server client as the game has it, on a container's root and
// reached through its contracts, pointed at a server by the test. Each rig
// logs in with a device id of its own, so tests never share an account.
struct HandlerRig {
    engine::testing::TestRuntime rt;
    engine::Container& container;
    NakamaHandler& handler;
    std::string deviceId = engine::StoredDeviceInfo::MakeUuid();

    HandlerRig(const std::string& host, int port, const std::string& key)
        : container(Install(rt.runtime())),
          handler(container.Resolve<NakamaHandler>()) {
        handler.Scheme = "http";
        handler.Host = host;
        handler.Port = port;
        handler.ServerKey = key;
        rt.prefs().SetString(NakamaHandler::DeviceIdentifierPrefName, deviceId);
    }

    // The set chat lines load as the game's content does, through the game's runtime.
    static engine::Container& Install(engine::Runtime& runtime) {
        GameRuntime::Install(runtime);
        return engine::DependencyInjection::Install(runtime, &Bindings).Project().GetContainer();
    }

    static void Bindings(engine::Container& container) {
        NakamaHandler::Bind(container);
        // The set chat lines, which decide what chat may carry outside the third arena.
        container.Bind<ChatRepository>().FromNewComponentOnRoot().Eager();
    }

    template <class Contract>
    Contract& Get() {
        return container.Resolve<Contract>();
    }
    engine::net::NetService& Net() {
        return rt.runtime().Services().Get<engine::net::NetService>();
    }

    // Steps frames until the task is done and gives its result (or throws its failure).
    template <class T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(rt.RunUntilReal([&] { return task.IsDone(); }, std::chrono::seconds(20)))
            << "the task did not finish";
        if constexpr (std::is_void_v<T>) {
            task.Result();
        } else {
            return std::move(task.Result());
        }
    }
};

}  // namespace game::testing
