#pragma once

#include <boost/system/error_code.hpp>

#include <string_view>

#include "engine/net/NetError.h"

namespace engine::net::detail {

// What a failed socket operation means to the caller; phase names it in the message.
NetError ToNetError(const boost::system::error_code& error, std::string_view phase);

}  // namespace engine::net::detail
