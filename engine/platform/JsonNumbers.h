#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

// A JSON value read from outside data as a whole number of type Int within
// [low, high]; nothing when it is not a whole number there. A float counts when it
// is whole ("3.0"), so no conversion can overflow: JSON's own get<int>() of 1e10 or
// of 2^63 is undefined behaviour.
template <std::integral Int>
std::optional<Int> WholeNumberIn(const nlohmann::json& value,
                                 Int low = std::numeric_limits<Int>::lowest(),
                                 Int high = std::numeric_limits<Int>::max()) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (high < 0 || number > static_cast<std::uint64_t>(high))
            return std::nullopt;
        const auto fitted = static_cast<Int>(number);
        return fitted < low ? std::nullopt : std::optional<Int>(fitted);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < static_cast<std::int64_t>(low) ||
            (high >= 0 ? number >= 0 &&
                             static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(high)
                       : number > static_cast<std::int64_t>(high)))
            return std::nullopt;
        return static_cast<Int>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (!std::isfinite(number) || number != std::floor(number) ||
            number < static_cast<double>(low) ||
            // high + 1 as a double is exact or rounds up to a power of two, so the
            // largest 64-bit values are refused before a conversion could overflow.
            number >= static_cast<double>(high) + 1.0)
            return std::nullopt;
        return static_cast<Int>(number);
    }
    return std::nullopt;
}

// A JSON number from outside data as a float; nothing when it is no number or lies
// beyond a float's range (converting 1e300 to float is undefined behaviour).
inline std::optional<float> FloatIn(const nlohmann::json& value) {
    if (!value.is_number())
        return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(number);
}

}  // namespace engine
