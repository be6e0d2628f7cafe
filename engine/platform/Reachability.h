#pragma once

#include <filesystem>

namespace engine {

// How the device could reach the internet, as the phone reports it. Only that a
// network is there: whether a server answers is the caller's business.
enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual NetworkReachability Current() = 0;
    bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
};

// Linux has no carrier networks in this sense: any network interface other than
// loopback whose link is up counts as the local area. Interfaces that report no
// link state ("unknown", such as tunnels) count when they have a carrier.
class LinuxReachability final : public Reachability {
public:
    explicit LinuxReachability(std::filesystem::path interfacesFolder = "/sys/class/net")
        : folder_(std::move(interfacesFolder)) {}
    NetworkReachability Current() override;

private:
    std::filesystem::path folder_;
};

class FakeReachability final : public Reachability {
public:
    explicit FakeReachability(NetworkReachability value = NetworkReachability::ViaLocalArea)
        : value_(value) {}
    NetworkReachability Current() override { return value_; }
    void Set(NetworkReachability value) { value_ = value; }

private:
    NetworkReachability value_;
};

}  // namespace engine
