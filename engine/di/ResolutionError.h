#pragma once

#include <stdexcept>

namespace engine {

// A dependency that cannot be provided: no binding, a dependency cycle, a
// hierarchy component that is missing, or an instance already destroyed. The
// message names the type and the chain of requesters.
class ResolutionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
