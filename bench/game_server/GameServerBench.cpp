// A device login and a cloud-save round trip (write, then read back) through
// the game's client, against the real game server named by QUOREL_SERVER_HOST,
// _PORT and _KEY, next to the same three requests, byte for byte, sent raw
// through the same network layer. Both wait by running frames; the ratio is
// what the client (JSON, validation, sessions, tasks) adds to the wire.
// Without the variables both are skipped.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/RatioReporter.h"
#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/di/ProjectContext.h"
#include "engine/host/EngineHost.h"
#include "engine/net/NetService.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "game/game_server/Base64.h"
#include "game/game_server/NakamaHandler.h"
#include "game/persistence/ChatRepository.h"

namespace {

using nlohmann::json;

// Passed to SkipWithError, which marks the run as failed; RatioReporter keeps no time for such a
// run, so no ratio is printed either.
const char* kSkipped =
    "no game server: QUOREL_SERVER_HOST, QUOREL_SERVER_PORT and QUOREL_SERVER_KEY are not set";

// A variable set to an empty string counts as missing. Base() and the raw benchmark build strings
// straight from getenv, where a null pointer is not allowed, so both rely on this having returned
// true first.
bool HasServer() {
    for (const char* name : {"QUOREL_SERVER_HOST", "QUOREL_SERVER_PORT", "QUOREL_SERVER_KEY"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            return false;
    }
    return true;
}

// The scheme is the one optional part: unset or empty, it falls back to plain http.
std::string Base() {
    const char* scheme = std::getenv("QUOREL_SERVER_SCHEME");
    return std::string(scheme != nullptr && *scheme != '\0' ? scheme : "http") + "://" +
           std::getenv("QUOREL_SERVER_HOST") + ":" + std::getenv("QUOREL_SERVER_PORT");
}

// A headless engine with the client on its container's root, as the game has it.
struct Game {
    // Owns the engine, and with it the runtime and the container; handler only points into that
    // container, so it must not be used once host is gone.
    std::unique_ptr<engine::EngineHost> host;
    game::NakamaHandler* handler = nullptr;

    Game() {
        engine::EngineHost::Options options;
        options.display = engine::EngineHost::Display::Headless;
        options.audio = false;
        options.simulatedDevice = true;
        options.assetsFolder = QUOREL_ASSETS_DIR;
        options.projectInstaller = [](engine::Container& container) {
            game::NakamaHandler::Bind(container);
            // The set chat lines the handler checks chat against.
            container.Bind<game::ChatRepository>().FromNewComponentOnRoot().Eager();
        };
        host = std::make_unique<engine::EngineHost>(std::move(options));
        handler = &engine::DependencyInjection::Of(Runtime())
                       ->Project()
                       .GetContainer()
                       .Resolve<game::NakamaHandler>();
        // Each Game gets a new device id before its first login. Google Benchmark may call a
        // benchmark function several times while it settles the iteration count, and each call
        // builds its own Game.
        Runtime().Services().Get<engine::PlayerPrefs>().SetString(
            game::NakamaHandler::DeviceIdentifierPrefName, engine::StoredDeviceInfo::MakeUuid());
    }

    engine::Runtime& Runtime() { return host->GetRuntime(); }
    // The condition is tested before the first step, so work that is already done costs no frame.
    // There is no time limit: done has to turn true at some point, through what the frames carry
    // out.
    template <class Done>
    void RunUntil(Done done) {
        while (!done())
            Runtime().Step();
    }
    // Holds the task by value, so it stays alive while frames run, and reads Result() only after
    // IsDone().
    template <class T>
    T Await(engine::Task<T> task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }
};

const json kSnapshot = {{"Zub", 1520}, {"NickName", "مریم"}, {"OfflineWord", 42}};

void BM_LoginAndCloudSave_Client(benchmark::State& state) {
    if (!HasServer()) {
        state.SkipWithError(kSkipped);
        return;
    }
    // Built before the loop, so starting the engine is not part of the measured time.
    Game game;
    // The three interfaces each have their own Invoke; the type of the reference picks which one a
    // call reaches.
    auto& login = static_cast<game::ServerConnectorExternalService&>(*game.handler);
    auto& writer = static_cast<game::ServerDataWriter&>(*game.handler);
    auto& reader = static_cast<game::ServerDataReader&>(*game.handler);
    for (auto _ : state) {
        game.Await(login.Invoke());
        game.Await(writer.Invoke("data", kSnapshot));
        const std::optional<json> read = game.Await(reader.Invoke("data"));
        // An empty optional also compares unequal, so a failed read and a wrong value end the same
        // way. SkipWithError does not leave the function, hence the return.
        if (read != kSnapshot) {
            state.SkipWithError("the cloud save did not read back");
            return;
        }
    }
}
// Wall time sets the iteration count, because CPU time would leave out whatever the process spends
// blocked on the server.
BENCHMARK(BM_LoginAndCloudSave_Client)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoginAndCloudSave_RawHttp(benchmark::State& state) {
    if (!HasServer()) {
        state.SkipWithError(kSkipped);
        return;
    }
    Game game;
    auto& net = game.Runtime().Services().Get<engine::net::NetService>();
    const std::string base = Base();
    // Made once per call, outside the loop: the first login creates the account and later
    // iterations log in to the same one.
    const std::string device = engine::StoredDeviceInfo::MakeUuid();
    // The callback writes into a local by reference, which holds because send does not return
    // before the reply has filled it. An unsuccessful result becomes an empty body.
    const auto send = [&](engine::net::HttpRequest request) {
        std::optional<engine::net::NetResult<engine::net::HttpResponse>> result;
        net.Send(std::move(request),
                 [&result](engine::net::NetResult<engine::net::HttpResponse> reply) {
                     result.emplace(std::move(reply));
                 });
        game.RunUntil([&] { return result.has_value(); });
        return result->Ok() ? result->Value().body : std::string();
    };
    const auto request = [&](std::string method, std::string path, std::string authorization,
                             std::string body) {
        engine::net::HttpRequest made;
        made.method = std::move(method);
        made.url = base + path;
        made.headers = {{"Authorization", std::move(authorization)},
                        {"Accept", "application/json"},
                        {"Content-Type", "application/json"}};
        made.body = std::move(body);
        return made;
    };
    const std::string key = std::getenv("QUOREL_SERVER_KEY");
    for (auto _ : state) {
        // HTTP Basic credentials are "name:password"; the key is the name and the password is
        // empty, so a key "abc" is encoded as "abc:".
        const std::string login =
            send(request("POST", "/v2/account/authenticate/device?create=true",
                         "Basic " + game::Base64Encode(key + ":"), json{{"id", device}}.dump()));
        // With exceptions off, text that is not JSON, such as the empty body of a failed send,
        // parses to a discarded value, which is_object() then rejects.
        const json session = json::parse(login, nullptr, false);
        if (!session.is_object() || !session.contains("token")) {
            state.SkipWithError("the raw login failed");
            return;
        }
        const std::string bearer = "Bearer " + session["token"].get<std::string>();
        // The extra pair of braces makes "objects" an array holding one object. The value is
        // itself JSON text inside a string, hence the inner dump().
        send(request("PUT", "/v2/storage", bearer,
                     json{{"objects",
                           {{{"collection", "player-prefs"},
                             {"key", "data"},
                             {"value", kSnapshot.dump()},
                             {"permission_read", 1},
                             {"permission_write", 1}}}}}
                         .dump()));
        send(request(
            "POST", "/v2/storage", bearer,
            json{{"object_ids", {{{"collection", "player-prefs"}, {"key", "data"}}}}}.dump()));
    }
}
// Unit and clock must match the client's benchmark: the reporter divides times in each benchmark's
// own unit, so 30 ms over 20 ms gives 1.50.
BENCHMARK(BM_LoginAndCloudSave_RawHttp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardErrorEnabled(false);
    // Takes the benchmark flags it knows out of argv; whatever is left is reported as unrecognized
    // and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // These are bare function names, without the suffix UseRealTime adds to the printed name, and
    // must follow any renaming of the functions.
    reporter.PrintRatio("login and cloud-save round trip: client / raw HTTP",
                        "BM_LoginAndCloudSave_Client", "BM_LoginAndCloudSave_RawHttp");
    benchmark::Shutdown();
    return 0;
}
