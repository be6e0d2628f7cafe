#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class Runtime;

// The way other threads reach the main thread: any thread may enqueue an
// action; the Dispatch phase runs, in order, the actions posted before the
// current frame began. So an action always runs in a later frame than the one
// it was posted in, even from the main thread or from another action. Each
// action runs inside the exception boundary. On quit, pending actions are
// dropped and later ones refused.
class MainThreadDispatcher {
public:
    // Creates the dispatcher, registers it as an engine service and joins the
    // frame phases; returns the existing one when already installed. Install
    // it right after creating the runtime, before other PlatformEvents handlers,
    // so nothing posted early is lost and frames are counted from their start.
    static MainThreadDispatcher& Install(Runtime& runtime);

    void Enqueue(std::function<void()> action);
    std::size_t PendingCount() const;
    // Called, on the posting thread, after every post: wakes a main loop that
    // waits for events. It must be safe to call from any thread.
    void SetWakeHandler(std::function<void()> wake);

private:
    struct Pending {
        std::uint64_t frame;  // frames begun when it was posted
        std::function<void()> action;
    };

    void BeginFrame();
    void Drain();
    void Close();

    mutable std::mutex mutex_;
    std::deque<Pending> queue_;
    std::uint64_t framesBegun_ = 0;
    bool closed_ = false;
    std::function<void()> wake_;
};

}  // namespace engine
