/*
 * Turns what the game server sent into checked C++ values. Parse and ParseObject start from raw
 * text; the member readers start from a parsed value, make sure with Object that it is an object,
 * look the member up with Find and then test its type. The required readers and Int32 are built on
 * the optional ones, so they agree on what counts as missing. A failed check ends in Fail, which
 * throws, so the code after it can rely on the check. No state is kept between calls.
 */
#include "game/game_server/ReplyJson.h"

#include <charconv>
#include <limits>

#include "engine/platform/Log.h"
#include "game/game_server/ApiErrors.h"

namespace game::reply {
namespace {

std::string Member(const char* member) {
    return std::string("member '") + member + "'";
}

// Gives null both for an absent member and for one holding JSON null, which makes the two the same
// to the callers. The pointer leads into the caller's object, so it must not outlive it. The
// callers pass the value through Object first.
const nlohmann::json* Find(const nlohmann::json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

std::int64_t ToInteger(const nlohmann::json& value, const char* member, std::string_view context) {
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() <=
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::int64_t number = 0;
        // from_chars stops at the first character that does not fit, so the end test refuses
        // "12a", where it stops after 2 of 3 characters. A leading space or plus sign fails as
        // well, and so does a number too large for 64 bits, which sets error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty())
            return number;
    }
    Fail(context, Member(member) + " is not a whole number");
}

}  // namespace

void Fail(std::string_view context, std::string_view fault) {
    const std::string message =
        "The game server's reply is unusable (" + std::string(context) + "): " + std::string(fault);
    engine::Log::Error(message);
    throw ReplyError(message);
}

nlohmann::json Parse(std::string_view text, std::string_view context) {
    // The last argument turns the library's parse exceptions off. Bad text then gives a discarded
    // value, and the caller sees a ReplyError like for any other fault.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded())
        Fail(context, "it is not JSON");
    return value;
}

nlohmann::json ParseObject(std::string_view text, std::string_view context) {
    nlohmann::json value = Parse(text, context);
    Object(value, context);
    return value;
}

const nlohmann::json& Object(const nlohmann::json& value, std::string_view context) {
    if (!value.is_object())
        Fail(context, "it is not a JSON object");
    return value;
}

// Fails on an absent or null member, but an empty text counts as present and is returned.
std::string String(const nlohmann::json& object, const char* member, std::string_view context) {
    auto value = OptionalString(object, member, context);
    if (!value)
        Fail(context, Member(member) + " is missing");
    return std::move(*value);
}

std::int64_t Integer(const nlohmann::json& object, const char* member, std::string_view context) {
    auto value = OptionalInteger(object, member, context);
    if (!value)
        Fail(context, Member(member) + " is missing");
    return *value;
}

std::optional<std::string> OptionalString(const nlohmann::json& object, const char* member,
                                          std::string_view context) {
    const nlohmann::json* value = Find(Object(object, context), member);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_string())
        Fail(context, Member(member) + " is not a text");
    return value->get<std::string>();
}

std::optional<std::int64_t> OptionalInteger(const nlohmann::json& object, const char* member,
                                            std::string_view context) {
    const nlohmann::json* value = Find(Object(object, context), member);
    if (value == nullptr)
        return std::nullopt;
    return ToInteger(*value, member, context);
}

// The argument missing is the answer for an absent or null member. Nothing is converted: 0, 1 or
// "true" in quotes fails.
bool Boolean(const nlohmann::json& object, const char* member, bool missing,
             std::string_view context) {
    const nlohmann::json* value = Find(Object(object, context), member);
    if (value == nullptr)
        return missing;
    if (!value->is_boolean())
        Fail(context, Member(member) + " is not true or false");
    return value->get<bool>();
}

std::optional<nlohmann::json> OptionalArray(const nlohmann::json& object, const char* member,
                                            std::string_view context) {
    const nlohmann::json* value = Find(Object(object, context), member);
    if (value == nullptr)
        return std::nullopt;
    // Only an object without members passes as a list; one like {"a":1} goes on to the check below
    // and fails.
    if (value->is_object() && value->empty())
        return nlohmann::json::array();
    if (!value->is_array())
        Fail(context, Member(member) + " is not a list");
    return *value;
}

int Int32(const nlohmann::json& object, const char* member, std::string_view context) {
    const auto value = OptionalInteger(object, member, context);
    if (!value)
        return 0;
    // Compared as 64-bit numbers before the cast, so 2147483648 fails here where the narrowing
    // would change its value.
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        Fail(context, Member(member) + " is out of range");
    return static_cast<int>(*value);
}

}  // namespace game::reply
