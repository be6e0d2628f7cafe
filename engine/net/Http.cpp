/*
 * Finds a reply header by name, folding only the letters A to Z, so the locale plays no part.
 */
#include "engine/net/Http.h"

#include <algorithm>

namespace engine::net {
namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// The view points into `headers`, so it lasts only as long as the response stays unchanged.
std::string_view HttpResponse::Header(std::string_view name) const {
    const auto equal = [name](const std::string& candidate) {
        return std::equal(candidate.begin(), candidate.end(), name.begin(), name.end(),
                          [](char a, char b) { return Lower(a) == Lower(b); });
    };
    for (const auto& [key, value] : headers) {
        if (equal(key))
            return value;
    }
    return {};
}

}  // namespace engine::net
