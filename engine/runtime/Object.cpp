/*
 * Gives each new object the next atomic id, from 1, and a fresh liveness token.
 */
#include "engine/runtime/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextObjectId{1};
}

Object::Object() : id_(nextObjectId++), alive_(std::make_shared<char>(0)) {}

}  // namespace engine
