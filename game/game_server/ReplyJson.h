#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game::reply {

// Reading what the game server sent, checked as it enters: each failure logs
// one line naming the reply and the fault, then throws ReplyError. context
// names the reply ("the storage read's reply").

[[noreturn]] void Fail(std::string_view context, std::string_view fault);

// The text parsed; it must be JSON.
nlohmann::json Parse(std::string_view text, std::string_view context);
// The text parsed; it must be a JSON object.
nlohmann::json ParseObject(std::string_view text, std::string_view context);
const nlohmann::json& Object(const nlohmann::json& value, std::string_view context);

// A member that must be there, of that type.
std::string String(const nlohmann::json& object, const char* member, std::string_view context);
// A whole number, written as a JSON number or (for 64-bit ones) as a decimal text.
std::int64_t Integer(const nlohmann::json& object, const char* member, std::string_view context);
// The same when it may be missing (or null): nothing then.
std::optional<std::string> OptionalString(const nlohmann::json& object, const char* member,
                                          std::string_view context);
std::optional<std::int64_t> OptionalInteger(const nlohmann::json& object, const char* member,
                                            std::string_view context);
bool Boolean(const nlohmann::json& object, const char* member, bool missing,
             std::string_view context);
// A list member, nothing when missing or null. The server's Lua writes an empty
// list as {}, so an empty object is read as an empty list too.
std::optional<nlohmann::json> OptionalArray(const nlohmann::json& object, const char* member,
                                            std::string_view context);
// A 32-bit whole number member, 0 when missing.
int Int32(const nlohmann::json& object, const char* member, std::string_view context);

}  // namespace game::reply
