/*
 * Runs the I/O thread and keeps what its coroutines share. The first Post starts the thread, and a
 * work guard keeps it waiting when there is nothing to do, until Stop. The mutex covers starting
 * and stopping only; the pool has no lock because a single thread uses it.
 */
#include "engine/net/IoCore.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/post.hpp>

#include "engine/net/HttpConnection.h"
#include "engine/platform/Log.h"
#include "engine/tasks/MainThreadDispatcher.h"

namespace engine::net::detail {

IoCore::IoCore(std::shared_ptr<MainThreadDispatcher> dispatcher, Options options)
    : dispatcher_(std::move(dispatcher)), options_(std::move(options)) {}

boost::asio::ssl::context& IoCore::Tls() {
    // Starting OpenSSL takes milliseconds and megabytes, reading the system's
    // certificate store tens of milliseconds: done by the first secure
    // connection, on this thread, not before the game's first frame.
    std::call_once(tlsMade_, [this] {
        namespace ssl = boost::asio::ssl;
        ssl::context& tls = tls_.emplace(ssl::context::tls_client);
        // With these versions switched off, TLS 1.2 is the lowest that can be agreed on.
        tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                        ssl::context::no_sslv3 | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        tls.set_verify_mode(ssl::verify_peer);
        boost::system::error_code ignored;
        tls.set_default_verify_paths(ignored);
        // A certificate that cannot be read is logged and passed over; the rest are still added.
        for (const std::string& pem : options_.trustedCertificates) {
            boost::system::error_code error;
            tls.add_certificate_authority(boost::asio::buffer(pem), error);
            if (error)
                Log::Error("A trusted certificate could not be read: " + error.message());
        }
    });
    return *tls_;
}

IoCore::~IoCore() {
    Stop();
}

bool IoCore::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        if (stopped_)
            return false;
        if (!started_) {
            started_ = true;
            work_.emplace(io_.get_executor());
            thread_ = std::thread([this] {
                // A handler that throws must not end the thread that serves every socket.
                for (;;) {
                    // After an exception run() may be called again without a restart, and the
                    // remaining handlers go on. It returns normally once the context is stopped,
                    // which ends the thread.
                    try {
                        io_.run();
                        return;
                    } catch (const std::exception& e) {
                        Log::Error(std::string("Network thread: ") + e.what());
                    }
                }
            });
        }
    }
    boost::asio::post(io_, std::move(work));
    return true;
}

void IoCore::Deliver(std::function<void()> action) {
    dispatcher_->Enqueue(std::move(action));
}

// The lock is released before the join, so work on the I/O thread that calls Post meanwhile gets
// false instead of blocking for good. Must not be called on the I/O thread, which cannot join
// itself. A second call, such as the destructor's, returns at once.
void IoCore::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_)
            return;
        stopped_ = true;
        work_.reset();
    }
    io_.stop();
    if (thread_.joinable())
        thread_.join();
}

std::unique_ptr<HttpConnection> IoCore::TakeIdle(const std::string& origin) {
    const auto found = idle_.find(origin);
    if (found == idle_.end())
        return nullptr;
    std::vector<Idle>& list = found->second;
    const auto now = std::chrono::steady_clock::now();
    // The newest connection is last and is tried first. With a lifetime of 30 seconds and ages of
    // 40 and 10, the one aged 10 is taken and the other stays; with 50 and 31 both are dropped,
    // which closes them.
    while (!list.empty()) {
        Idle idle = std::move(list.back());
        list.pop_back();
        if (now - idle.since < options_.idleLifetime)
            return std::move(idle.connection);
    }
    return nullptr;
}

void IoCore::GiveIdle(const std::string& origin, std::unique_ptr<HttpConnection> connection) {
    std::vector<Idle>& list = idle_[origin];
    // The oldest is at the front and makes room: with a limit of 4, a fifth connection pushes out
    // the first.
    if (list.size() >= options_.maxIdlePerOrigin)
        list.erase(list.begin());
    list.push_back({std::move(connection), std::chrono::steady_clock::now()});
}

}  // namespace engine::net::detail
