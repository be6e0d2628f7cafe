/*
 * Holds the tag words of technical log lines as compile-time constants, so that a tag has one
 * spelling to search for.
 */
#pragma once

#include <string_view>

namespace game {

// Tags of technical log lines.
struct TechnicalLogTags {
    static constexpr std::string_view REQUEST_FAILURE = "RequestFailure";
    static constexpr std::string_view SIGNUP = "SignUp";
    static constexpr std::string_view RENEWING_TOKEN = "RenewingToken";
    static constexpr std::string_view EDITOR = "Editor";
};

}  // namespace game
