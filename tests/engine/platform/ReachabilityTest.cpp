/*
 * Builds small copies of the kernel's network folder and checks what LinuxReachability concludes
 * from them, then checks the settable fake. Each case writes its interfaces as folders of one-line
 * text files and passes that root to the constructor, so the machine's real network plays no part.
 * One usable interface is enough, whatever state the others are in.
 */
#include "engine/platform/Reachability.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {
using engine::testing::TempFolder;

// The values stay text, just as they are written to the files.
struct Interface {
    std::string name;
    std::string type;
    std::string operstate;
    std::string carrier;  // empty: no carrier file, as for a link that is down
};

// A stand-in for /sys/class/net with the given interfaces.
void WriteInterfaces(const std::filesystem::path& root, const std::vector<Interface>& interfaces) {
    for (const auto& i : interfaces) {
        const auto folder = root / i.name;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "type") << i.type << "\n";
        std::ofstream(folder / "operstate") << i.operstate << "\n";
        if (!i.carrier.empty())
            std::ofstream(folder / "carrier") << i.carrier << "\n";
    }
}

TEST(ReachabilityTest, LinuxReportsLocalAreaOnlyForAnUpNonLoopbackInterface) {
    const Interface loopback{"lo", "772", "unknown", "1"};
    const Interface ethernetUp{"eth0", "1", "up", "1"};
    const Interface ethernetDown{"eth0", "1", "down", ""};
    // Dormant is not up: a carrier of 1 does not help when operstate names another state.
    const Interface wifiDormant{"wlan0", "1", "dormant", "1"};
    // A tunnel reports "unknown" even while it works, so the carrier decides: 1 counts and 0 does
    // not. Loopback shows the same state and carrier, so it has to be told apart by its type or
    // name.
    const Interface tunnelUp{"tun0", "65534", "unknown", "1"};
    const Interface tunnelNoCarrier{"tun0", "65534", "unknown", "0"};
    struct Case {
        const char* name;
        std::vector<Interface> interfaces;
        NetworkReachability expected;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, NetworkReachability::NotReachable},
        {"loopback only", {loopback}, NetworkReachability::NotReachable},
        {"ethernet down", {loopback, ethernetDown}, NetworkReachability::NotReachable},
        {"wifi dormant", {loopback, wifiDormant}, NetworkReachability::NotReachable},
        {"ethernet up", {loopback, ethernetUp}, NetworkReachability::ViaLocalArea},
        {"tunnel with carrier", {loopback, tunnelUp}, NetworkReachability::ViaLocalArea},
        {"tunnel without carrier", {loopback, tunnelNoCarrier}, NetworkReachability::NotReachable},
        {"one of several up",
         {loopback, ethernetDown, tunnelUp},
         NetworkReachability::ViaLocalArea},
    };
    for (const auto& c : cases) {
        // A new root for each case, or eth0 and tun0 from an earlier one would still be there.
        const TempFolder root;
        WriteInterfaces(root.path(), c.interfaces);
        LinuxReachability reachability(root.path());
        EXPECT_EQ(reachability.Current(), c.expected) << c.name;
    }
    // A folder that does not exist counts as having no interfaces and is no failure.
    LinuxReachability missing("/nonexistent/sys/class/net");
    EXPECT_FALSE(missing.IsReachable());
}

TEST(ReachabilityTest, FakeIsSettable) {
    FakeReachability fake;
    // The fake starts out reachable, so a test that needs no network has to say so.
    EXPECT_TRUE(fake.IsReachable());
    fake.Set(NetworkReachability::NotReachable);
    EXPECT_FALSE(fake.IsReachable());
    // Both kinds of connection count as reachable, not only the local one.
    fake.Set(NetworkReachability::ViaCarrier);
    EXPECT_EQ(fake.Current(), NetworkReachability::ViaCarrier);
    EXPECT_TRUE(fake.IsReachable());
}

}  // namespace
}  // namespace engine
