#pragma once

// Boost 1.74's awaitable uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class MainThreadDispatcher;
}

namespace engine::net::detail {

class HttpConnection;

// The network's one I/O thread and what lives on it: every socket, the TLS
// context and the idle connections. Nothing here is touched from another
// thread except through Post; results go back through Deliver, onto the main
// thread. The thread starts with the first Post.
class IoCore {
public:
    struct Options {
        std::vector<std::string> trustedCertificates;  // PEM, trusted beside the system's
        std::size_t maxIdlePerOrigin = 4;
        std::chrono::seconds idleLifetime{30};
    };

    IoCore(std::shared_ptr<MainThreadDispatcher> dispatcher, Options options);
    ~IoCore();
    IoCore(const IoCore&) = delete;
    IoCore& operator=(const IoCore&) = delete;

    boost::asio::io_context& Io() { return io_; }
    // Made, with the trusted certificates, at the first call. I/O thread only.
    boost::asio::ssl::context& Tls();

    // Runs work on the I/O thread; false, with nothing run, once stopped.
    bool Post(std::function<void()> work);
    // Runs action on the main thread in a later frame; dropped once the game quits.
    void Deliver(std::function<void()> action);
    // Stops the thread; work not yet done is destroyed with the context.
    void Stop();

    // Idle keep-alive connections by origin. I/O thread only.
    std::unique_ptr<HttpConnection> TakeIdle(const std::string& origin);
    void GiveIdle(const std::string& origin, std::unique_ptr<HttpConnection> connection);

private:
    struct Idle {
        std::unique_ptr<HttpConnection> connection;
        std::chrono::steady_clock::time_point since;
    };

    // Destroyed in reverse: the idle sockets, then the context with the work
    // still pending in it, then the TLS context those streams were made from.
    std::optional<boost::asio::ssl::context> tls_;
    std::once_flag tlsMade_;
    boost::asio::io_context io_;
    std::shared_ptr<MainThreadDispatcher> dispatcher_;
    Options options_;
    std::map<std::string, std::vector<Idle>> idle_;

    std::mutex mutex_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
    std::thread thread_;
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace engine::net::detail
