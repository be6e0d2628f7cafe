/*
 * Provides an installation id that survives restarts. The constructor reads the stored file and
 * keeps its id if it is a valid UUID text; otherwise it makes a random one and, unless reading
 * failed, writes it on a separate thread. The destructor joins that thread through
 * WaitUntilStored.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/random.h>

#include <array>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The id is stored with a trailing newline, which has to go before IsUuid checks the exact length.
std::string Trimmed(std::string text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start]))
        ++start;
    return text.substr(start);
}

}  // namespace

std::string StoredDeviceInfo::MakeUuid() {
    std::array<std::uint8_t, 16> bytes{};
    // A short result is treated like a failure, since the remaining bytes would still be zero and
    // the id less random.
    if (::getrandom(bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("no entropy for a device id");
    }
    // The masks keep the random low bits and fix the high ones: 0xff becomes 0x4f here, and 0xbf
    // in byte 8.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0fu) | 0x40u);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3fu) | 0x80u);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes give groups of 8, 4, 4, 4 and 12 digits. They land at
        // positions 8, 13, 18 and 23 of 36 characters, just where IsUuid expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kHex[bytes[i] >> 4u];
        text += kHex[bytes[i] & 0x0fu];
    }
    return text;
}

// Checks only the layout and lower-case hex digits, not the version or variant bits.
bool StoredDeviceInfo::IsUuid(const std::string& text) {
    if (text.size() != 36)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

StoredDeviceInfo::StoredDeviceInfo(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / kFileName;
    // A file that exists but cannot be read may still hold the real id: leave it alone.
    bool keepNewId = true;
    try {
        // A missing file skips this block with keepNewId still true, so a first run stores its id.
        // If setting a bad file aside throws, the catch below keeps the file from being
        // overwritten.
        if (auto stored = ReadWholeFile(file)) {
            std::string text = Trimmed(std::move(*stored));
            if (IsUuid(text)) {
                id_ = std::move(text);
                return;
            }
            const auto aside = SetFileAside(file, "corrupt");
            Log::Error("The device id file held no id; it was moved to '" + aside.string() +
                       "' and a new id is made");
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("Cannot read the device id, a new one holds for this run only: ") +
                   e.what());
        keepNewId = false;
    }
    id_ = MakeUuid();
    if (!keepNewId)
        return;
    // The thread gets its own copies of the path and the text and does not touch this object.
    // Exceptions are caught inside, as one leaving a thread's function would end the program.
    writer_ = std::thread([file, text = id_ + "\n"] {
        try {
            WriteFileAtomically(file, text);
        } catch (const std::exception& e) {
            Log::Error(std::string("Cannot keep the device id, it holds for this run only: ") +
                       e.what());
        }
    });
}

StoredDeviceInfo::~StoredDeviceInfo() {
    WaitUntilStored();
}

void StoredDeviceInfo::WaitUntilStored() {
    // Not joinable when no write was started or it was already waited for, so repeated calls do
    // nothing. Destroying a thread that is still joinable would end the program.
    if (writer_.joinable())
        writer_.join();
}

}  // namespace engine
