/*
 * Checks which links may be handed to the system and what the recording double remembers.
 * LinuxIntents is tried only with a link it must refuse, so the test opens nothing on the machine.
 * RecordingIntents answers true for the links here and can be asked for all requests in order or
 * for one kind.
 */
#include "engine/platform/Intents.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

TEST(IntentsTest, OnlyWebMailAndStoreLinksAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    // A scheme counts in either case but needs something after it. A space or a line break refuses
    // a link even when its start is good, and text without a scheme is refused too.
    const Case cases[] = {
        {"https://store.example/app/com.example.game", true},
        {"HTTP://EXAMPLE.COM", true},
        {"market://details?id=com.example.game", true},
        {"mailto:support@example.com", true},
        {"https://", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"javascript:alert(1)", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond", false},
        {"ftp://example.com", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(IntentsTest, LinuxRefusesALinkItMustNotHandOn) {
    const LogCapture log;
    LinuxIntents intents;
    EXPECT_FALSE(intents.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "file:///etc/passwd"));
}

TEST(IntentsTest, RecordingKeepsEveryRequestInOrder) {
    RecordingIntents intents;
    EXPECT_TRUE(intents.OpenUrl("https://a.example"));
    intents.ShareText("سلام\nhttps://b.example");
    EXPECT_TRUE(intents.OpenUrl("https://c.example"));
    // The share between the two links shows that one order is kept across both kinds.
    const std::vector<RecordingIntents::Request> expected = {
        {RecordingIntents::Kind::OpenUrl, "https://a.example"},
        {RecordingIntents::Kind::ShareText, "سلام\nhttps://b.example"},
        {RecordingIntents::Kind::OpenUrl, "https://c.example"},
    };
    EXPECT_EQ(intents.Requests(), expected);
    EXPECT_EQ(intents.OpenedUrls(),
              (std::vector<std::string>{"https://a.example", "https://c.example"}));
    EXPECT_EQ(intents.SharedTexts(), std::vector<std::string>{"سلام\nhttps://b.example"});
}

}  // namespace
}  // namespace engine
