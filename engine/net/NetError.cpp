/*
 * Maps each NetErrorKind to a fixed phrase that the NetError constructor puts before the detail,
 * as in "upgrade declined: HTTP 403". The phrases are literals, so the returned views stay valid.
 */
#include "engine/net/NetError.h"

namespace engine::net {

std::string_view NetErrorKindName(NetErrorKind kind) {
    switch (kind) {
        case NetErrorKind::InvalidRequest:
            return "invalid request";
        case NetErrorKind::Resolve:
            return "host not found";
        case NetErrorKind::Connect:
            return "cannot connect";
        case NetErrorKind::Tls:
            return "TLS failure";
        case NetErrorKind::Timeout:
            return "timed out";
        case NetErrorKind::Closed:
            return "connection closed";
        case NetErrorKind::Protocol:
            return "protocol error";
        case NetErrorKind::TooLarge:
            return "message too large";
        case NetErrorKind::Declined:
            return "upgrade declined";
        case NetErrorKind::Stopped:
            return "network stopped";
    }
    // Only a value outside the enumerators gets here; with no default case, compilers can warn
    // about an unhandled kind.
    return "network error";
}

}  // namespace engine::net
