#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

// Readable name of a type for log lines.
std::string TypeName(const std::type_info& type);

// The exception boundary around every callback the engine makes: a failure
// is logged with what was running and the frame goes on. Returns whether the
// call completed.
//
// The context is a string, or a callable that makes one, so hot paths build no
// text unless something failed.
template <class Context, class F>
bool Guarded(Context&& context, F&& call) {
    const auto describe = [&]() -> std::string {
        if constexpr (std::is_invocable_v<Context>) {
            return context();
        } else {
            return std::string(context);
        }
    };
    try {
        std::forward<F>(call)();
        return true;
    } catch (const std::exception& e) {
        Log::Error(describe() + " failed: " + e.what());
    } catch (...) {
        Log::Error(describe() + " failed with an unknown exception");
    }
    return false;
}

}  // namespace engine
