#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::net {

// Why a request or a socket failed below the level of what the server said.
// An HTTP reply of any status is a response, not a NetError; only a declined
// WebSocket upgrade carries the status that came with it.
enum class NetErrorKind {
    InvalidRequest,  // a bad address, or a frame over the outgoing limit: nothing was sent
    Resolve,         // the host name did not resolve
    Connect,         // no connection could be made
    Tls,             // the TLS handshake failed, e.g. an untrusted certificate
    Timeout,         // connect, write or read took longer than its limit
    Closed,          // the peer closed or reset the connection
    Protocol,        // the peer's bytes were not HTTP or WebSocket
    TooLarge,        // the peer sent more than the size limit
    Declined,        // the server answered a WebSocket upgrade with an HTTP status
    Stopped,         // the network service was shut down
};

std::string_view NetErrorKindName(NetErrorKind kind);

class NetError : public std::runtime_error {
public:
    NetError(NetErrorKind kind, const std::string& message, int httpStatus = 0)
        : std::runtime_error(std::string(NetErrorKindName(kind)) + ": " + message),
          kind_(kind),
          httpStatus_(httpStatus) {}

    NetErrorKind Kind() const { return kind_; }
    // The status of a declined upgrade; 0 otherwise.
    int HttpStatus() const { return httpStatus_; }

private:
    NetErrorKind kind_;
    int httpStatus_;
};

}  // namespace engine::net
