/*
 * Translates between the game's progress and chat values and the JSON bodies of the match socket.
 * Outgoing values become JSON text, pass the size limit and are wrapped in base64 by SendBody.
 * Read goes the other way, from envelope fields through the op code to the decoded payload, and
 * checks each layer before relying on it. No state is kept between calls, and a check that fails
 * throws through Refuse, so a caller never receives a half-filled message.
 */
#include "game/game_server/MatchMessage.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/platform/Utf8.h"
#include "game/game_server/Base64.h"

namespace game {
namespace {

using nlohmann::json;

// Being noreturn lets the helpers below end on a call to it without a return value.
[[noreturn]] void Refuse(const std::string& why) {
    throw MatchMessageError(why);
}

json SendBody(const std::string& matchId, int opCode, const std::string& payload) {
    // Measures the JSON text before base64, so the quotes and escapes of a chat line count towards
    // the limit: a plain ASCII line without escapes can have 2046 bytes.
    if (payload.size() > MatchMessage::kMaxPayloadBytes)
        Refuse("a payload of " + std::to_string(payload.size()) + " bytes does not fit a frame");
    // The server's wire form: the op code as a decimal text, the bytes in base64.
    return {{"match_id", matchId},
            {"op_code", std::to_string(opCode)},
            {"data", Base64Encode(payload)},
            {"reliable", true}};
}

// The returned reference points into the given JSON object and is valid only while that object
// lives unchanged.
const std::string& Text(const json& object, const char* member) {
    const auto found = object.find(member);
    if (found == object.end() || !found->is_string())
        Refuse(std::string("its '") + member + "' is missing or not a text");
    return found->get_ref<const std::string&>();
}

// The server writes 64-bit numbers as decimal texts; a number is taken too.
std::int64_t OpCode(const json& matchData) {
    const auto found = matchData.find("op_code");
    if (found == matchData.end())
        Refuse("it has no op code");
    if (found->is_number_integer())
        return found->get<std::int64_t>();
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        std::int64_t code = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
        // The end check refuses trailing characters, so "2x" is not read as 2, and a number too
        // large for 64 bits fails through the error code.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty())
            return code;
    }
    Refuse("its op code is not a whole number");
}

std::string Payload(const json& matchData) {
    // An empty payload is left out of the envelope.
    const auto found = matchData.find("data");
    // A missing or null member gives an empty string here; Read then refuses it, because empty
    // text is not JSON.
    if (found == matchData.end() || found->is_null())
        return {};
    if (!found->is_string())
        Refuse("its data is not a text");
    const std::string& encoded = found->get_ref<const std::string&>();
    // Checked before decoding, so an oversized one costs nothing.
    if (encoded.size() > (MatchMessage::kMaxPayloadBytes + 2) / 3 * 4)
        Refuse("its payload is over " + std::to_string(MatchMessage::kMaxPayloadBytes) + " bytes");
    // The length check above allows 683 groups of four characters, 2732 in all. Those can hold
    // 2049 bytes, one over the limit, so the decoded size has to be checked again below.
    std::optional<std::string> bytes = Base64Decode(encoded);
    if (!bytes)
        Refuse("its data is not base64");
    if (bytes->size() > MatchMessage::kMaxPayloadBytes)
        Refuse("its payload is over " + std::to_string(MatchMessage::kMaxPayloadBytes) + " bytes");
    return std::move(*bytes);
}

// The parser keeps non-negative numbers unsigned, so that case comes first.
std::optional<int> Int32Of(const json& value) {
    // Comparing as unsigned keeps large values from wrapping: 2147483648 gives nullopt instead of
    // a negative int.
    if (value.is_number_unsigned()) {
        const std::uint64_t number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
        return std::nullopt;
    }
    // Reached by negative integers. Floating-point numbers match neither branch, so 3.0 is refused
    // even though it is whole.
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

json MatchMessage::ProgressData(const std::string& matchId, int progress) {
    return SendBody(matchId, kProgressOpCode, std::to_string(progress));
}

json MatchMessage::ChatData(const std::string& matchId, const std::string& line) {
    // Checked first because dump throws the JSON library's own exception on invalid UTF-8, while
    // callers are promised MatchMessageError.
    if (!engine::IsValidUtf8(line))
        Refuse("a chat line that is not UTF-8 is not sent");
    return SendBody(matchId, kChatOpCode, json(line).dump());
}

MatchMessage MatchMessage::Read(const json& matchData) {
    if (!matchData.is_object())
        Refuse("it is not a JSON object");
    MatchMessage message;
    message.matchId = Text(matchData, "match_id");
    const auto presence = matchData.find("presence");
    if (presence == matchData.end() || !presence->is_object())
        Refuse("it names no sender");
    message.senderId = Text(*presence, "user_id");

    const std::int64_t opCode = OpCode(matchData);
    // The comparison is made on 64 bits, so a huge op code cannot be narrowed into 1 or 2. It also
    // comes before the payload is decoded, so unknown messages cost little.
    if (opCode != kProgressOpCode && opCode != kChatOpCode)
        Refuse("op code " + std::to_string(opCode) + " is not one the game uses");
    const std::string payload = Payload(matchData);
    if (!engine::IsValidUtf8(payload))
        Refuse("its payload is not UTF-8");
    // With exceptions turned off, bad JSON comes back as a discarded value, which is then refused
    // like any other fault.
    const json value = json::parse(payload, nullptr, false);
    if (value.is_discarded())
        Refuse("its payload is not JSON");

    // The op code decides which JSON type is required: the payload 5 is good progress but bad
    // chat, and "5" in quotes is the reverse.
    if (opCode == kChatOpCode) {
        if (!value.is_string())
            Refuse("its chat payload is not a JSON string");
        message.kind = Kind::Chat;
        message.chat = value.get<std::string>();
        return message;
    }
    const std::optional<int> progress = Int32Of(value);
    if (!progress)
        Refuse("its progress payload is not a 32-bit whole number");
    message.kind = Kind::Progress;
    message.progress = *progress;
    return message;
}

}  // namespace game
