#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/server/ChatLine.h"
#include "game/game_server/ChatRules.h"

namespace game {
namespace {

TEST(ChatLine, ReadsTheKindOfAReceivedLine) {
    struct Case {
        const char* received;
        std::optional<EChatType> type;
        const char* content;
    };
    // Markers are matched by exact case, and a marker with nothing after it still gives a line,
    // with empty content; refusing that is left to ChatRules.
    const Case cases[] = {
        {"[text]سلام", EChatType::Text, "سلام"},
        {"[emoji]Emoji_Smile", EChatType::Emoji, "Emoji_Smile"},
        {"[text]", EChatType::Text, ""},
        // Either marker anywhere, every one of it removed; text wins over emoji.
        {"a[text]b[text]c", EChatType::Text, "abc"},
        {"[emoji]x[text]y", EChatType::Text, "[emoji]xy"},
        {"no marker", std::nullopt, ""},
        {"[Text]capitals", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::optional<ChatLine> line = ChatLine::Parse(c.received);
        // Stops on a mismatch, so past the check for no line below, c.type is known to hold a
        // value and may be dereferenced.
        ASSERT_EQ(line.has_value(), c.type.has_value()) << c.received;
        if (!line)
            continue;
        EXPECT_EQ(line->type, *c.type) << c.received;
        EXPECT_EQ(line->content, c.content) << c.received;
    }
    EXPECT_EQ((ChatLine{EChatType::Emoji, "Emoji_Wink"}).Format(), "[emoji]Emoji_Wink");
    EXPECT_EQ((ChatLine{EChatType::Text, "خوبی؟"}).Format(), "[text]خوبی؟");
}

TEST(ChatRules, WhatMayTravelInEachArena) {
    // Each lookup knows a single entry, so whatever else a case passes is free text or an unknown
    // emoji.
    const auto rulesOf = [](int arena) {
        ChatRules rules;
        rules.arena = arena;
        rules.isTemplateLine = [](std::string_view line) { return line == "دمت گرم!"; };
        rules.isEmoji = [](std::string_view key) { return key == "Emoji_Smile"; };
        return rules;
    };
    std::string longest;
    for (std::size_t i = 0; i < ChatLine::kMaxCodePoints; ++i)
        longest += "س";  // two bytes each: the limit counts letters, not bytes
    struct Case {
        const char* what;
        int arena;
        ChatLine line;
        bool allowed;
    };
    // Free text opens up in the third arena, while emoji keys must be in the catalogue there too.
    // In the last case \xC3 announces a two-byte letter, but \x28 cannot continue one.
    const Case cases[] = {
        {"a set line in the first arena", 1, {EChatType::Text, "دمت گرم!"}, true},
        {"free text in the first arena", 1, {EChatType::Text, "سلام"}, false},
        {"free text in the second arena", 2, {EChatType::Text, "سلام"}, false},
        {"free text in the third arena", 3, {EChatType::Text, "سلام \"دوست\" \\"}, true},
        {"a set line in the third arena", 3, {EChatType::Text, "دمت گرم!"}, true},
        {"an emoji of the catalogue", 1, {EChatType::Emoji, "Emoji_Smile"}, true},
        {"an emoji key the catalogue lacks", 3, {EChatType::Emoji, "../Emoji_Smile"}, false},
        {"an empty line", 3, {EChatType::Text, ""}, false},
        {"a line of spaces", 3, {EChatType::Text, " \t\n "}, false},
        {"the longest line", 3, {EChatType::Text, longest}, true},
        {"one letter more", 3, {EChatType::Text, longest + "ب"}, false},
        {"a line that is not UTF-8", 3, {EChatType::Text, "\xC3\x28"}, false},
    };
    // Refusal() gives the reason as text, and an empty text means the line may go.
    for (const Case& c : cases)
        EXPECT_EQ(rulesOf(c.arena).Refusal(c.line).empty(), c.allowed) << c.what;
}

}  // namespace
}  // namespace game
