#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Requests to the rest of the device: open a link in its application, share a
// text through the system's share sheet.
class Intents {
public:
    virtual ~Intents() = default;
    // False when the link was refused or could not be handed on.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void ShareText(const std::string& text) = 0;
};

// Only web, mail and store links: a link is handed to another program, so
// nothing that could name a local file or program is let through.
bool IsOpenableUrl(std::string_view url);

// Opens links with xdg-open, started with an argument vector (no shell). The
// desktop has no share sheet, so a shared text is written to the log.
class LinuxIntents final : public Intents {
public:
    bool OpenUrl(const std::string& url) override;
    void ShareText(const std::string& text) override;
};

// Remembers every request, in order, and performs none.
class RecordingIntents final : public Intents {
public:
    enum class Kind { OpenUrl, ShareText };
    struct Request {
        Kind kind;
        std::string text;
        bool operator==(const Request&) const = default;
    };

    bool OpenUrl(const std::string& url) override;
    void ShareText(const std::string& text) override;

    const std::vector<Request>& Requests() const { return requests_; }
    std::vector<std::string> OpenedUrls() const { return TextsOf(Kind::OpenUrl); }
    std::vector<std::string> SharedTexts() const { return TextsOf(Kind::ShareText); }
    void Clear() { requests_.clear(); }

private:
    std::vector<std::string> TextsOf(Kind kind) const;

    std::vector<Request> requests_;
};

}  // namespace engine
