/*
 * Gives the main thread callbacks and tasks over work done on the network thread. Send checks a
 * request, posts the fetch to the shared IoCore and passes the reply or error to its callback.
 * Fetch wraps Send in a Completion, so both fail in the same ways. Sockets share ownership of the
 * core and may outlive the service, whose destructor stops it.
 */
#include "engine/net/NetService.h"

#include "engine/net/HttpFetch.h"
#include "engine/net/IoCore.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/MainThreadDispatcher.h"

namespace engine::net {

NetService::NetService(std::shared_ptr<MainThreadDispatcher> dispatcher, Options options)
    : core_(std::make_shared<detail::IoCore>(
          std::move(dispatcher), detail::IoCore::Options{std::move(options.trustedCertificates),
                                                         options.maxIdleConnectionsPerOrigin,
                                                         options.idleConnectionLifetime})) {}

NetService::~NetService() {
    // After an installed service's quit hook this is a second call, so the core's Stop has to bear
    // repetition.
    Stop();
}

NetService& NetService::Install(Runtime& runtime, Options options) {
    ServiceRegistry& services = runtime.Services();
    // An existing service keeps its own options; the ones passed here are then ignored.
    if (auto* existing = services.TryGet<NetService>())
        return *existing;
    // Must come before the lookup below, which needs a registered dispatcher.
    MainThreadDispatcher::Install(runtime);
    auto dispatcher = std::static_pointer_cast<MainThreadDispatcher>(
        services.TryGetShared(typeid(MainThreadDispatcher)));
    auto& net =
        services.Add(std::make_shared<NetService>(std::move(dispatcher), std::move(options)));
    runtime.AddQuitHook([&net] { net.Stop(); });
    return net;
}

void NetService::Send(HttpRequest request, std::function<void(NetResult<HttpResponse>)> onDone) {
    // Even a request refused at once is answered through Deliver, so onDone never runs inside
    // Send.
    if (auto invalid = detail::ValidateRequest(request)) {
        core_->Deliver(
            [onDone = std::move(onDone), error = std::move(*invalid)] { onDone(error); });
        return;
    }
    // The callback is the caller's and must go back to the main thread to be
    // destroyed, so it stays behind here if the work is refused.
    auto callback =
        std::make_shared<std::function<void(NetResult<HttpResponse>)>>(std::move(onDone));
    const bool posted =
        core_->Post([core = core_.get(), request = std::move(request), callback]() mutable {
            detail::StartFetch(
                *core, std::move(request),
                [callback](NetResult<HttpResponse> result) { (*callback)(std::move(result)); });
        });
    if (!posted) {
        core_->Deliver([callback] {
            (*callback)(NetError(NetErrorKind::Stopped, "the network is shut down"));
        });
    }
}

Task<HttpResponse> NetService::Fetch(TaskScheduler& scheduler, HttpRequest request) {
    Completion<HttpResponse> done;
    // The callback's copy of done and the one awaited below share one state, which is how the
    // result reaches the waiting coroutine.
    Send(std::move(request), [done](NetResult<HttpResponse> result) mutable {
        if (result.Ok()) {
            done.SetValue(std::move(result.Value()));
        } else {
            // Error() is typed as NetError, so the awaiting code can catch it as that type, with
            // its kind and status.
            done.SetException(std::make_exception_ptr(result.Error()));
        }
    });
    co_return co_await done.Wait(scheduler);
}

std::unique_ptr<WebSocket> NetService::OpenWebSocket(WebSocketRequest request,
                                                     WebSocket::Events events) {
    return std::make_unique<WebSocket>(core_, std::move(request), std::move(events));
}

void NetService::Stop() {
    core_->Stop();
}

}  // namespace engine::net
