#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "engine/runtime/Object.h"

namespace game {

// The one argument of an event: nothing for most keys, a text (a balance, a found
// word) or a single character (the selected Sudoku digit).
using EventArg = std::variant<std::monostate, std::string, char>;

// An event-bus handler: a callable plus an identity, so that subscribing the same
// handler twice can be refused and Neglect can find it again. Two handlers made
// separately for the same method of the same object are equal.
//
// A handler whose target is an engine object dies with it: the bus skips it
// instead of calling into a destroyed component. Plain targets (singletons and
// application-wide services) are taken to live for the run.
//
// A default-constructed handler is null: it can be subscribed, and calls nothing.
class EventHandler {
public:
    EventHandler() = default;
    EventHandler(std::nullptr_t) {}

    // A member function of `target`, taking the argument or ignoring it.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> EventHandler(T& target, Method method)
        : target_(Address(target)), kind_(typeid(Method)) {
        static_assert(sizeof(Method) <= sizeof(method_), "member pointer too large");
        std::memcpy(method_.data(), &method, sizeof(Method));
        TrackLiveness(target);
        T* self = &target;
        if constexpr (std::is_invocable_v<Method, T&, const EventArg&>) {
            call_ = [self, method](const EventArg& arg) { std::invoke(method, *self, arg); };
        } else {
            call_ = [self, method](const EventArg&) { std::invoke(method, *self); };
        }
    }

    // A free or static function, taking the argument or ignoring it.
    EventHandler(void (*function)(const EventArg&)) : kind_(typeid(function)) {
        StoreFunction(function);
        if (function != nullptr)
            call_ = function;
    }
    EventHandler(void (*function)()) : kind_(typeid(function)) {
        StoreFunction(function);
        if (function != nullptr)
            call_ = [function](const EventArg&) { function(); };
    }

    // A callable whose identity is its owner and a tag naming it; for work that is
    // not a method of its own. `call` may take the argument or nothing.
    template <class Owner, class F>
    static EventHandler Bound(Owner& owner, std::string_view tag, F&& call) {
        EventHandler handler;
        handler.target_ = Address(owner);
        handler.tag_ = tag;
        handler.TrackLiveness(owner);
        if constexpr (std::is_invocable_v<F, const EventArg&>) {
            handler.call_ = std::forward<F>(call);
        } else {
            handler.call_ = [fn = std::forward<F>(call)](const EventArg&) { fn(); };
        }
        return handler;
    }

    bool IsNull() const { return !call_; }
    // False once the target engine object has been destroyed.
    bool IsAlive() const { return !tracksLiveness_ || !alive_.expired(); }
    void operator()(const EventArg& arg) const {
        if (call_)
            call_(arg);
    }

    bool operator==(const EventHandler& other) const {
        return target_ == other.target_ && kind_ == other.kind_ && method_ == other.method_ &&
               tag_ == other.tag_;
    }

private:
    template <class T>
    static const void* Address(T& target) {
        // The most-derived address, so a handler made through a base reference matches.
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(&target);
        } else {
            return &target;
        }
    }
    template <class T>
    void TrackLiveness(T& target) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            tracksLiveness_ = true;
            alive_ = static_cast<const engine::Object&>(target).AliveToken();
        }
    }
    template <class F>
    void StoreFunction(F function) {
        static_assert(sizeof(F) <= sizeof(method_));
        std::memcpy(method_.data(), &function, sizeof(F));
    }

    // Identity: target address, the type of the method or function pointer, its
    // bytes, and the tag of a bound callable.
    const void* target_ = nullptr;
    std::type_index kind_ = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::string tag_;

    bool tracksLiveness_ = false;
    std::weak_ptr<const void> alive_;
    std::function<void(const EventArg&)> call_;
};

}  // namespace game
