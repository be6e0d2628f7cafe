#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace game {

// One value bound to an SQL parameter: nothing (NULL), an integer, a floating-point
// number, a boolean or text. Text has its own constructors so that a string literal can
// never silently become a boolean.
class SqlValue {
public:
    using Storage = std::variant<std::monostate, std::int64_t, double, bool, std::string>;

    SqlValue() = default;
    SqlValue(std::nullopt_t) {}
    SqlValue(int value) : value_(std::int64_t{value}) {}
    SqlValue(double value) : value_(value) {}
    SqlValue(bool value) : value_(value) {}
    SqlValue(std::string value) : value_(std::move(value)) {}
    SqlValue(std::string_view value) : value_(std::string(value)) {}
    SqlValue(const char* value) : value_(std::string(value)) {}
    SqlValue(const std::optional<std::string>& value) {
        if (value)
            value_ = *value;
    }
    template <class T>
    SqlValue(T*) = delete;

    const Storage& Get() const { return value_; }
    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

    bool operator==(const SqlValue&) const = default;

private:
    Storage value_;
};

}  // namespace game
