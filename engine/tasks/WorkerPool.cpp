/*
 * Runs queued jobs on a fixed set of threads that share one queue, one stop flag and one condition
 * variable, with the mutex held only to touch the queue or the flag, not while a job runs.
 */
#include "engine/tasks/WorkerPool.h"

#include "engine/runtime/Guard.h"

namespace engine {

WorkerPool::WorkerPool(int threadCount) {
    threads_.reserve(static_cast<std::size_t>(threadCount));
    for (int i = 0; i < threadCount; ++i)
        threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    // Outlives the locked block and the joins, so whatever the unstarted jobs captured is
    // destroyed here without mutex_ held.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

void WorkerPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        // A job submitted once stopping has begun is discarded silently.
        if (stopping_)
            return;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Guarded("background job", job);
    }
}

}  // namespace engine
