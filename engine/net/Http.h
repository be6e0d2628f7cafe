#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

using Headers = std::vector<std::pair<std::string, std::string>>;

// Each phase has its own limit: connecting (with the TLS handshake), writing
// the request, and reading the reply (from the end of the write to its last byte).
struct Timeouts {
    std::chrono::milliseconds connect{10'000};
    std::chrono::milliseconds write{10'000};
    std::chrono::milliseconds read{15'000};
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;  // absolute, http or https
    Headers headers;  // Host and Content-Length are added
    std::string body;
    Timeouts timeouts;
    std::size_t maxResponseBytes = 8 * 1024 * 1024;
};

struct HttpResponse {
    int status = 0;
    Headers headers;
    std::string body;

    // The first header of that name, compared without case; empty when missing.
    std::string_view Header(std::string_view name) const;
};

}  // namespace engine::net
