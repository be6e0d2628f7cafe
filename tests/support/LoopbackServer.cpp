/*
 * Runs blocking socket I/O on plain threads: one accepts, and one more per connection wraps its
 * socket in a LoopbackPeer and calls the handler. Connections open at once share that one handler
 * object, so state it captures needs its own synchronisation. mutex_ guards openDescriptors_,
 * through which the destructor wakes handlers blocked on a socket.
 */
#include "tests/support/LoopbackServer.h"

#include <sys/socket.h>

#include <boost/asio/buffer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <algorithm>

namespace engine::testing {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)),
      acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    // Binding to port 0 lets the system choose, so the real number can only be read back from the
    // bound endpoint.
    port_ = acceptor_.local_endpoint().port();
    acceptThread_ = std::thread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    // Shutting the listening socket down makes the blocked accept return.
    ::shutdown(acceptor_.native_handle(), SHUT_RDWR);
    // After this join no connection can be added, so the descriptor list is complete and threads_
    // can be walked without the lock.
    acceptThread_.join();
    {
        // Handler threads take this mutex on their way out, so it must be released before they are
        // joined, or both sides would wait forever.
        std::lock_guard lock(mutex_);
        for (int descriptor : openDescriptors_)
            ::shutdown(descriptor, SHUT_RDWR);
    }
    for (std::thread& thread : threads_)
        thread.join();
}

std::string LoopbackServer::Url(std::string_view scheme, std::string_view target) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

void LoopbackServer::Accept() {
    while (!stopping_) {
        auto socket = std::make_shared<Socket>(io_);
        boost::system::error_code error;
        acceptor_.accept(*socket, error);
        if (error || stopping_)
            return;
        ++connections_;
        std::lock_guard lock(mutex_);
        const int descriptor = socket->native_handle();
        openDescriptors_.push_back(descriptor);
        threads_.emplace_back([this, socket, descriptor] {
            try {
                LoopbackPeer peer(*socket);
                handler_(peer);
            } catch (const std::exception&) {
                // A handler that fails ends its connection; the client sees that.
            }
            {
                std::lock_guard inner(mutex_);
                // The number leaves the list before the socket closes: the system may reuse a
                // closed descriptor's number, and the destructor would then shut down something
                // else.
                std::erase(openDescriptors_, descriptor);
            }
            boost::system::error_code ignored;
            socket->shutdown(tcp::socket::shutdown_both, ignored);
            socket->close(ignored);
        });
    }
}

bool LoopbackPeer::ReadRequest(HttpRequestMessage& request) {
    boost::system::error_code error;
    // Starts from an empty message so that no field or body of an earlier request carries over.
    request = {};
    http::read(socket_, buffer_, request, error);
    return !error;
}

void LoopbackPeer::WriteResponse(int status, std::string body, bool keepAlive) {
    HttpResponseMessage response{static_cast<http::status>(status), 11};
    response.set(http::field::content_type, "application/json");
    response.body() = std::move(body);
    response.keep_alive(keepAlive);
    // Derives Content-Length from the body, so it has to follow the body assignment.
    response.prepare_payload();
    boost::system::error_code ignored;
    http::write(socket_, response, ignored);
}

void LoopbackPeer::WriteRaw(std::string_view bytes) {
    boost::system::error_code ignored;
    asio::write(socket_, asio::buffer(bytes.data(), bytes.size()), ignored);
}

std::shared_ptr<asio::ssl::context> ServerTlsContext(const std::string& certificatePem,
                                                     const std::string& privateKeyPem) {
    auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
    context->use_certificate_chain(asio::buffer(certificatePem));
    context->use_private_key(asio::buffer(privateKeyPem), asio::ssl::context::pem);
    return context;
}

}  // namespace engine::testing
