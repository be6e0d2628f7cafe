#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Facts about this installation that the game sends to its server.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // Stable for the life of the installation: a lower-case UUID text.
    virtual const std::string& UniqueId() const = 0;
};

// The id is a random UUID (version 4) made on the first run and kept in
// "<data folder>/device-id". A file that holds no UUID is set aside and a new
// id made; when the file cannot be written the id still serves this run.
class StoredDeviceInfo final : public DeviceInfo {
public:
    static constexpr const char* kFileName = "device-id";

    explicit StoredDeviceInfo(const std::filesystem::path& dataFolder);
    const std::string& UniqueId() const override { return id_; }

    static std::string MakeUuid();
    static bool IsUuid(const std::string& text);

private:
    std::string id_;
};

class FakeDeviceInfo final : public DeviceInfo {
public:
    explicit FakeDeviceInfo(std::string id = "00000000-0000-4000-8000-000000000001")
        : id_(std::move(id)) {}
    const std::string& UniqueId() const override { return id_; }
    void SetUniqueId(std::string id) { id_ = std::move(id); }

private:
    std::string id_;
};

}  // namespace engine
