#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// A weak handle to an Object. It reads empty once its target has been torn
// down, so holders never touch freed memory. Two Refs are equal when they
// name the same object, even after it is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target != nullptr) alive_ = target->AliveToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Raw()), alive_(other.Token()) {}

    T* Get() const { return alive_.expired() ? nullptr : target_; }
    T* operator->() const {
        T* target = Get();
        assert(target != nullptr && "Ref used after its target was destroyed");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(const Ref& other) const { return target_ == other.target_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Identity only; never dereference.
    T* Raw() const { return target_; }
    const std::weak_ptr<const void>& Token() const { return alive_; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> alive_;
};

template <class T>
Ref<T> MakeRef(T* target) {
    return Ref<T>(target);
}

// Ref to a subtype, empty when the target is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
    return Ref<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace engine
