#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorel::fuzz {

// The input as the game's readers parse it; nothing when it is not JSON.
inline std::optional<nlohmann::json> ParseJson(std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

// What must hold whatever the input: a failure is a finding, as a crash is.
inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "fuzz: %s\n", what);
        std::abort();
    }
}

}  // namespace quorel::fuzz
