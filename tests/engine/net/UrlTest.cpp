/*
 * Pins down how an address is split into the parts a connection needs, which addresses are
 * refused, and how the parts are written back for headers, queries and logs.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"

namespace engine::net {
namespace {

struct UrlCase {
    const char* text;
    Scheme scheme;
    const char* host;
    int port;
    const char* target;
};

TEST(Url, SplitsAddressesForAConnection) {
    // Scheme and host come out in lower case, a missing port becomes 443 for https and wss, and
    // brackets around an IPv6 host are dropped. A missing path becomes "/", so "?token=a" gives
    // the target "/?token=a".
    const UrlCase cases[] = {
        {"http://127.0.0.1:7350/v2/account?create=true", Scheme::Http, "127.0.0.1", 7350,
         "/v2/account?create=true"},
        {"https://Example.org/x", Scheme::Https, "example.org", 443, "/x"},
        {"ws://localhost:80", Scheme::Ws, "localhost", 80, "/"},
        {"WSS://h.example?token=a", Scheme::Wss, "h.example", 443, "/?token=a"},
        {"http://[::1]:8080/p", Scheme::Http, "::1", 8080, "/p"},
    };
    for (const UrlCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = Url::Parse(c.text);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->scheme, c.scheme);
        EXPECT_EQ(url->host, c.host);
        EXPECT_EQ(url->port, c.port);
        EXPECT_EQ(url->target, c.target);
    }
}

TEST(Url, RefusesWhatCannotBeAddressed) {
    // Ports must be digits only, above 0 and at most 65535. A space or line break in the target
    // would corrupt the request line or add a header.
    for (const char* text :
         {"", "127.0.0.1:80/x", "ftp://host/", "http://", "http://:80/", "http://host:0/",
          "http://host:70000/", "http://host:8a/", "http://user@host/", "http://host/a b",
          "http://host/a\r\nX: y", "http://host/#frag", "http://[::1/"}) {
        EXPECT_FALSE(Url::Parse(text).has_value()) << text;
    }
}

TEST(Url, HostHeaderNamesThePortOnlyWhenItIsNotTheDefault) {
    EXPECT_EQ(Url::Parse("https://example.org/")->HostHeader(), "example.org");
    EXPECT_EQ(Url::Parse("http://example.org:7350/")->HostHeader(), "example.org:7350");
    // The brackets that parsing removed must return, or the port would run into the address.
    EXPECT_EQ(Url::Parse("http://[::1]:81/")->HostHeader(), "[::1]:81");
}

TEST(Url, QueryValuesAreEncodedAndLeftOutOfLogText) {
    EXPECT_EQ(EncodeQueryValue("a.b-c_d~e"), "a.b-c_d~e");
    EXPECT_EQ(EncodeQueryValue("x y&z=/"), "x%20y%26z%3D%2F");
    EXPECT_EQ(WithoutQuery("ws://h/ws?token=secret"), "ws://h/ws");
}

}  // namespace
}  // namespace engine::net
