#pragma once

#include <functional>
#include <optional>

#include "engine/net/Http.h"
#include "engine/net/NetResult.h"

namespace engine::net::detail {

class IoCore;

using HttpCallback = std::function<void(NetResult<HttpResponse>)>;

// Runs one request on the I/O thread (call it there) and delivers its result
// to onDone on the main thread. A keep-alive connection from the pool is used
// when there is one; if it turns out closed before any reply byte arrived, the
// request is sent once more on a new connection.
void StartFetch(IoCore& core, HttpRequest request, HttpCallback onDone);

// Checks what the main thread can check before anything is sent.
std::optional<NetError> ValidateRequest(const HttpRequest& request);

}  // namespace engine::net::detail
