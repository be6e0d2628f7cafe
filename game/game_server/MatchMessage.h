#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// A match message could not be sent or was not usable as received.
class MatchMessageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the two phones of a match send each other through the server: op code
// 1 carries the sender's count of completed answers as a JSON number, op code
// 2 one chat line as a JSON string. The payload is the UTF-8 text of that
// JSON, base64 in the socket's envelope. Anything else another phone sends is
// refused here, before it reaches the game.
struct MatchMessage {
    static constexpr int kProgressOpCode = 1;
    static constexpr int kChatOpCode = 2;
    // The most payload bytes sent or accepted. With base64 and the envelope
    // around it a frame stays well under the server's 4,096-byte limit, past
    // which the server drops the sender's socket.
    static constexpr std::size_t kMaxPayloadBytes = 2048;

    enum class Kind { Progress, Chat };

    std::string matchId;
    std::string senderId;  // the sender's user id, as the server names it
    Kind kind = Kind::Progress;
    int progress = 0;  // as sent: the receiver decides what it accepts
    std::string chat;

    // The body of a match_data_send to everyone in the match. A chat line that
    // is not UTF-8, or too long for one frame, throws MatchMessageError.
    static nlohmann::json ProgressData(const std::string& matchId, int progress);
    static nlohmann::json ChatData(const std::string& matchId, const std::string& line);

    // A match_data event as the server relays it. Throws MatchMessageError,
    // saying why, for anything but a well-formed message of a known op code.
    static MatchMessage Read(const nlohmann::json& matchData);
};

}  // namespace game
