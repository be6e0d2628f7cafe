#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything that lives in a scene. Each object carries a liveness
// token that expires when the object is torn down, which is what lets a
// Ref<T> read empty afterwards instead of dangling.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // Unique for the run and increasing with creation, so it doubles as the
    // creation order.
    std::uint64_t InstanceId() const { return id_; }
    std::weak_ptr<const void> AliveToken() const { return alive_; }

protected:
    Object();
    void ExpireAliveToken() { alive_.reset(); }

private:
    std::uint64_t id_;
    std::shared_ptr<const void> alive_;
};

}  // namespace engine
