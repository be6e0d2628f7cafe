#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/JsonNumbers.h"
#include "engine/tasks/Task.h"

namespace game {

// The parsed text of a content asset, loaded by key with no labels through the asset
// loader. Ends with the loader's or the JSON reader's error.
engine::Task<nlohmann::json> LoadContentJson(std::string key);

// Member `name` of a content or progress record, of the JSON type T; throws with the
// member's name when it is missing or of another type.
template <class T>
T Member(const nlohmann::json& record, const char* name) {
    const auto it = record.find(name);
    if (it == record.end())
        throw std::runtime_error(std::string("member '") + name + "' is missing");
    const bool fits = std::is_same_v<T, std::string> ? it->is_string()
                      : std::is_same_v<T, bool>      ? it->is_boolean()
                                                     : it->is_number_integer();
    if (!fits)
        throw std::runtime_error(std::string("member '") + name + "' has the wrong type");
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const std::optional<T> number = engine::WholeNumberIn<T>(*it);
        if (!number)
            throw std::runtime_error(std::string("member '") + name + "' is out of range");
        return *number;
    } else {
        return it->get<T>();
    }
}

// Throws unless the JSON is an array.
const nlohmann::json& ArrayOf(const nlohmann::json& json);

// An array of texts (chat lines, names); throws naming what, "a line is not a text",
// for any other entry.
std::vector<std::string> TextsOf(const nlohmann::json& json, std::string_view what);

}  // namespace game
