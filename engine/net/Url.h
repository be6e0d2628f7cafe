#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

enum class Scheme { Http, Https, Ws, Wss };

// An absolute http, https, ws or wss address, split for a connection:
// "https://example.org:8443/v2/rpc?x=1" -> host "example.org", port 8443,
// target "/v2/rpc?x=1". IPv6 hosts are written in brackets ("[::1]") and kept
// without them. No user information, no fragment.
struct Url {
    Scheme scheme = Scheme::Http;
    std::string host;
    std::uint16_t port = 80;
    std::string target = "/";

    // Empty when the text is not such an address.
    static std::optional<Url> Parse(std::string_view text);

    bool IsSecure() const { return scheme == Scheme::Https || scheme == Scheme::Wss; }
    bool IsWebSocket() const { return scheme == Scheme::Ws || scheme == Scheme::Wss; }
    // The Host header: the port only when it is not the scheme's default.
    std::string HostHeader() const;
    // Scheme, host and port: connections are shared between equal origins.
    std::string Origin() const;
};

std::string_view SchemeName(Scheme scheme);
std::uint16_t DefaultPort(Scheme scheme);
// The address up to its query, which may carry a secret, for log lines.
std::string WithoutQuery(std::string_view text);
// Percent-encodes everything but the unreserved characters, for a query value.
std::string EncodeQueryValue(std::string_view text);

}  // namespace engine::net
