/*
 * Splits absolute addresses into the parts a connection needs and builds the Host header and
 * origin key back from them. Parse works left to right: scheme, authority, then path with query.
 * It returns nothing at the first part it can't accept, so a caller never sees a half-filled Url.
 * The text helpers at the end work without a parsed address.
 */
#include "engine/net/Url.h"

#include <array>
#include <charconv>

namespace engine::net {
namespace {

// Used in both directions: Parse looks names up in lower case, SchemeName looks values up. A new
// scheme needs its row here and its port in DefaultPort.
constexpr std::array<std::pair<std::string_view, Scheme>, 4> kSchemes{{
    {"http", Scheme::Http},
    {"https", Scheme::Https},
    {"ws", Scheme::Ws},
    {"wss", Scheme::Wss},
}};

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Accepts lower-case letters only, so callers pass each character through Lower first.
bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string_view SchemeName(Scheme scheme) {
    for (const auto& [name, value] : kSchemes) {
        if (value == scheme)
            return name;
    }
    return "http";
}

std::uint16_t DefaultPort(Scheme scheme) {
    return (scheme == Scheme::Https || scheme == Scheme::Wss) ? 443 : 80;
}

std::optional<Url> Url::Parse(std::string_view text) {
    const std::size_t separator = text.find("://");
    if (separator == std::string_view::npos)
        return std::nullopt;
    std::string scheme;
    for (char c : text.substr(0, separator))
        scheme += Lower(c);
    Url url;
    bool known = false;
    for (const auto& [name, value] : kSchemes) {
        if (name == scheme) {
            url.scheme = value;
            known = true;
        }
    }
    if (!known)
        return std::nullopt;
    url.port = DefaultPort(url.scheme);

    std::string_view rest = text.substr(separator + 3);
    // A query may follow the host with no slash between, so '?' and '#' end the authority too.
    const std::size_t pathStart = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, pathStart);
    std::string_view path = pathStart == std::string_view::npos ? "" : rest.substr(pathStart);
    // Only the authority is searched; an '@' in the path or query is allowed.
    if (authority.find('@') != std::string_view::npos)
        return std::nullopt;

    std::string_view portText;
    // The brackets tell an IPv6 address's own colons from the one before the port.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        const std::string_view inner = authority.substr(1, close - 1);
        for (char c : inner) {
            if (!(c == ':' || c == '.' || (c >= '0' && c <= '9') ||
                  (Lower(c) >= 'a' && Lower(c) <= 'f')))
                return std::nullopt;
        }
        url.host = std::string(inner);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':')
                return std::nullopt;
            portText = after.substr(1);
        }
    } else {
        // With no colon, substr takes the whole authority. With several, the text after the first
        // one fails as a port below, so an IPv6 host without brackets is refused.
        const std::size_t colon = authority.find(':');
        for (char c : authority.substr(0, colon)) {
            if (!IsHostCharacter(Lower(c)))
                return std::nullopt;
            url.host += Lower(c);
        }
        if (colon != std::string_view::npos)
            portText = authority.substr(colon + 1);
    }
    if (url.host.empty())
        return std::nullopt;
    // A bare trailing colon, as in "example.org:", enters this block with empty text and is
    // refused by from_chars instead of getting the default port.
    if (!portText.empty() || authority.ends_with(':')) {
        unsigned value = 0;
        const auto [end, error] =
            std::from_chars(portText.data(), portText.data() + portText.size(), value);
        // The end check refuses "80x", which from_chars reads as 80. The range check must precede
        // the cast to 16 bits, which would turn 65616 into 80.
        if (error != std::errc() || end != portText.data() + portText.size() || value == 0 ||
            value > 65535)
            return std::nullopt;
        url.port = static_cast<std::uint16_t>(value);
    }

    const std::size_t fragment = path.find('#');
    if (fragment != std::string_view::npos)
        return std::nullopt;
    for (char c : path) {
        // Control characters and spaces would split the request line.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return std::nullopt;
    }
    // A request target has to begin with a slash, so one is put before a bare query.
    url.target =
        path.empty() ? "/" : (path.front() == '?' ? "/" + std::string(path) : std::string(path));
    return url;
}

std::string Url::HostHeader() const {
    // Only a bracketed host can contain a colon, so this restores what Parse removed: host "::1"
    // with port 8443 gives "[::1]:8443" under https.
    std::string header = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != DefaultPort(scheme))
        header += ":" + std::to_string(port);
    return header;
}

std::string Url::Origin() const {
    return std::string(SchemeName(scheme)) + "://" + host + ":" + std::to_string(port);
}

std::string WithoutQuery(std::string_view text) {
    return std::string(text.substr(0, text.find('?')));
}

std::string EncodeQueryValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : text) {
        // A plain char may be negative, which would make the shift below index outside kHex. Text
        // is encoded byte by byte: a space becomes "%20", and a UTF-8 "é" becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4u];
            encoded += kHex[byte & 0x0fu];
        }
    }
    return encoded;
}

}  // namespace engine::net
