/*
 * Lets a test treat a request to the asynchronous NetService as a blocking call, by stepping the
 * frames of a TestRuntime until the reply has come back.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/net/NetService.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "tests/support/TestRuntime.h"

namespace engine::net {

inline std::shared_ptr<MainThreadDispatcher> DispatcherOf(testing::TestRuntime& rt) {
    // The cast is unchecked, so the type used as the lookup key and the type cast to must stay the
    // same.
    return std::static_pointer_cast<MainThreadDispatcher>(
        rt.runtime().Services().TryGetShared(typeid(MainThreadDispatcher)));
}

inline NetService& NetOf(testing::TestRuntime& rt) {
    return rt.runtime().Services().Get<NetService>();
}

// Sends and steps frames until the result is back on the main thread.
inline NetResult<HttpResponse> SendAndWait(testing::TestRuntime& rt, NetService& net,
                                           HttpRequest request) {
    std::optional<NetResult<HttpResponse>> result;
    net.Send(std::move(request),
             [&result](NetResult<HttpResponse> reply) { result.emplace(std::move(reply)); });
    EXPECT_TRUE(rt.RunUntilReal([&] { return result.has_value(); })) << "no reply in time";
    // A time-out has already been recorded as a failure, yet the caller still gets a result it can
    // inspect, and the empty optional is never read.
    return result ? std::move(*result)
                  : NetResult<HttpResponse>(NetError(NetErrorKind::Timeout, "test"));
}

inline HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

}  // namespace engine::net
