#pragma once

#include <utility>
#include <variant>

#include "engine/net/NetError.h"

namespace engine::net {

// A value or the NetError that stopped it, for callbacks; tasks throw instead.
template <class T>
class NetResult {
public:
    NetResult(T value) : result_(std::move(value)) {}
    NetResult(NetError error) : result_(std::move(error)) {}

    bool Ok() const { return std::holds_alternative<T>(result_); }
    T& Value() { return std::get<T>(result_); }
    const T& Value() const { return std::get<T>(result_); }
    const NetError& Error() const { return std::get<NetError>(result_); }

private:
    std::variant<T, NetError> result_;
};

}  // namespace engine::net
