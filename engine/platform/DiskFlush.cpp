#include "engine/platform/DiskFlush.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

void Flush(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)  // replaced or removed since: its successor is flushed too
            Log::Warning("cannot open '" + path.string() +
                         "' to flush it: " + std::strerror(errno));
        return;
    }
    if (::fsync(fd) != 0)
        Log::Error("cannot flush '" + path.string() + "' to the disk: " + std::strerror(errno));
    ::close(fd);
}

// What the asking threads and the flushing thread share.
struct Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable flushed;
    std::vector<std::filesystem::path> waiting;  // in the order asked, each once
    unsigned long asked = 0;
    unsigned long done = 0;
    bool stopping = false;
    // A forked child flushes on the asking thread: a thread started there could
    // meet a lock of the allocator that the fork copied held.
    bool inChildOfFork = false;
    std::unique_ptr<std::thread> worker;

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !waiting.empty(); });
            if (waiting.empty())
                return;
            std::vector<std::filesystem::path> batch;
            batch.swap(waiting);
            const unsigned long covered = asked;
            lock.unlock();
            for (const auto& path : batch)
                Flush(path);
            lock.lock();
            done = covered;
            flushed.notify_all();
        }
    }
};

class Flusher {
public:
    static Flusher& Instance() {
        static Flusher flusher;
        return flusher;
    }

    void Ask(const std::filesystem::path& path) {
        Queue& queue = *queue_;
        if (queue.inChildOfFork) {
            Flush(path);
            return;
        }
        std::lock_guard lock(queue.mutex);
        if (std::find(queue.waiting.begin(), queue.waiting.end(), path) == queue.waiting.end())
            queue.waiting.push_back(path);
        ++queue.asked;
        if (!queue.worker)
            queue.worker = std::make_unique<std::thread>([&queue] { queue.Run(); });
        queue.wake.notify_all();
    }

    void Wait() {
        Queue& queue = *queue_;
        std::unique_lock lock(queue.mutex);
        const unsigned long target = queue.asked;
        queue.flushed.wait(lock, [&] { return queue.done >= target; });
    }

    ~Flusher() {
        {
            std::lock_guard lock(queue_->mutex);
            queue_->stopping = true;
            queue_->wake.notify_all();
        }
        if (queue_->worker)
            queue_->worker->join();  // after the last flushes
    }

private:
    Flusher() : queue_(std::make_unique<Queue>()) {
        // A child of fork() has a copy of the queue but not its thread, and the copied
        // lock and conditions may hold the parent's waiters: the child lets go of that
        // copy unused. The parent flushes what it had asked for.
        ::pthread_atfork([] { Instance().queue_->mutex.lock(); },
                         [] { Instance().queue_->mutex.unlock(); },
                         [] {
                             Flusher& flusher = Instance();
                             static_cast<void>(flusher.queue_.release());
                             flusher.queue_ = std::make_unique<Queue>();
                             flusher.queue_->inChildOfFork = true;
                         });
    }

    std::unique_ptr<Queue> queue_;
};

}  // namespace

void FlushToDiskSoon(const std::filesystem::path& fileOrFolder) {
    Flusher::Instance().Ask(fileOrFolder);
}

void WaitForDiskFlushes() {
    Flusher::Instance().Wait();
}

}  // namespace engine
