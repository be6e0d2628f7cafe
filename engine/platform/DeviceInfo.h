#pragma once

#include <filesystem>
#include <string>
#include <thread>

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

    // Reads the stored id, or makes one. A new id is written to the disk on a
    // thread of its own (atomically, flushed): the flush can take long on a
    // busy disk, and the first frame need not wait for it.
    explicit StoredDeviceInfo(const std::filesystem::path& dataFolder);
    // Waits for the new id's write.
    ~StoredDeviceInfo() override;
    StoredDeviceInfo(const StoredDeviceInfo&) = delete;
    StoredDeviceInfo& operator=(const StoredDeviceInfo&) = delete;
    const std::string& UniqueId() const override { return id_; }
    // Returns once a new id is on the disk (or its write failed, logged).
    void WaitUntilStored();

    static std::string MakeUuid();
    static bool IsUuid(const std::string& text);

private:
    std::string id_;
    std::thread writer_;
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
