#include "engine/base/threadjob.hpp"

#include <chrono>

namespace daybook {

ThreadJob::ThreadJob(std::function<void()> work) {
    std::packaged_task<void()> task(std::move(work));
    pResult = task.get_future();
    // Where the thread cannot be made, the task goes with the exception, and so does its promise.
    pThread = std::thread(std::move(task));
}

ThreadJob& ThreadJob::operator=(ThreadJob&& other) noexcept {
    join();
    pResult = std::move(other.pResult);
    pThread = std::move(other.pThread);
    return *this;
}

ThreadJob::~ThreadJob() {
    join();
}

bool ThreadJob::isDone() const {
    return pResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ThreadJob::get() {
    join();
    pResult.get();
}

void ThreadJob::join() {
    if (pThread.joinable())
        pThread.join();
}

} // namespace daybook
