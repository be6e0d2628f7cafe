#pragma once

#include <stdexcept>
#include <string>

namespace game {

// The game server refused a call: the HTTP status it answered with (0 for a
// refusal on the realtime socket), its error code and its message.
class ApiError : public std::runtime_error {
public:
    ApiError(int statusCode, int code, const std::string& message)
        : std::runtime_error(message), statusCode_(statusCode), code_(code) {}

    int StatusCode() const { return statusCode_; }
    int Code() const { return code_; }

private:
    int statusCode_;
    int code_;
};

// A reply that does not have the shape the call expects: wrong types, missing
// members, a value that is not the JSON it should be.
class ReplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation that needs a session found none: the login failed or was refused.
class NoSessionError : public std::runtime_error {
public:
    NoSessionError()
        : std::runtime_error("no game server session: the login failed or was refused") {}
};

}  // namespace game
