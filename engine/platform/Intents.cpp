/*
 * Hands links to the desktop's opener and texts to the log or, in the recording variant, stores
 * both as requests and performs neither. A link must pass the scheme check before a child process
 * is started for it. The recording variant skips that check, so it also reports success for links
 * the real one refuses.
 */
#include "engine/platform/Intents.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    for (const char c : url) {
        // A plain char may be signed, which would make UTF-8 bytes negative and refuse them below;
        // as unsigned, 0xC3 is 195 and passes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f)
            return false;  // controls and spaces are never in a link
    }
    for (const std::string_view prefix : {"http://", "https://", "market://", "mailto:"}) {
        if (StartsWithNoCase(url, prefix) && url.size() > prefix.size())
            return true;
    }
    return false;
}

bool LinuxIntents::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("OpenUrl refused a link that is not http, https, market or mailto: '" + url +
                   "'");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns its error number instead of setting errno.
    if (error != 0) {
        Log::Error("Cannot start xdg-open: " + std::string(std::strerror(error)));
        return false;
    }
    // Reaped off the main thread so a slow browser start never holds a frame.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // True says only that the process was started; its exit status is not looked at.
    return true;
}

void LinuxIntents::ShareText(const std::string& text) {
    Log::Info("Share (no share sheet on this desktop): " + text);
}

bool RecordingIntents::OpenUrl(const std::string& url) {
    requests_.push_back({Kind::OpenUrl, url});
    return true;
}

void RecordingIntents::ShareText(const std::string& text) {
    requests_.push_back({Kind::ShareText, text});
}

std::vector<std::string> RecordingIntents::TextsOf(Kind kind) const {
    std::vector<std::string> texts;
    for (const auto& request : requests_) {
        if (request.kind == kind)
            texts.push_back(request.text);
    }
    return texts;
}

}  // namespace engine
