#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Tumbo {

// A few threads that run jobs in the order given. Destroying it waits for the jobs under way and drops the rest.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threadCount) {
        for (unsigned i = 0; i < threadCount; ++i)
            threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }

    ~WorkerPool() {
        const std::lock_guard lock(mutex);
        jobs.clear();
    }

    template <class F>
    auto Run(F job) {
        std::packaged_task<decltype(job())()> task(std::move(job));
        auto result = task.get_future();
        const std::lock_guard lock(mutex);
        jobs.emplace_back(std::move(task));
        wake.notify_one();
        return result;
    }

private:
    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        while (wake.wait(lock, stop, [this] { return !jobs.empty(); })) {
            std::packaged_task<void()> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::packaged_task<void()>> jobs;
    std::vector<std::jthread> threads; // last, so that they end before the rest goes
};

} // namespace Tumbo
