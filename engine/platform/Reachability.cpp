/*
 * Walks the interface folders below folder_ and reports a local-area connection at the first live
 * link that is not loopback, or no connection when there is none or the folder cannot be read.
 */
#include "engine/platform/Reachability.h"

#include <fstream>
#include <string>

namespace engine {
namespace {

constexpr int kLoopbackType = 772;  // ARPHRD_LOOPBACK

// A missing or unreadable file gives an empty string, which counts as no match below.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

bool IsLinkUp(const std::filesystem::path& interface) {
    if (FirstLine(interface / "type") == std::to_string(kLoopbackType))
        return false;
    const std::string state = FirstLine(interface / "operstate");
    if (state == "up")
        return true;
    // Some drivers report no state, so the carrier flag decides.
    return state == "unknown" && FirstLine(interface / "carrier") == "1";
}

}  // namespace

NetworkReachability LinuxReachability::Current() {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        if (IsLinkUp(it->path()))
            return NetworkReachability::ViaLocalArea;
    }
    return NetworkReachability::NotReachable;
}

}  // namespace engine
