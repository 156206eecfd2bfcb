#pragma once

#include <functional>
#include <future>
#include <thread>

namespace daybook {

/// Work done on a thread of its own, waited for when the job goes: what `std::async` with its own thread
/// gives, except where no thread can be had, as in a browser. There the job throws `std::system_error` as it
/// is made and leaves nothing behind, while `std::async` of some standard libraries then waits forever for
/// the work that never began.
class ThreadJob {
public:
    explicit ThreadJob(std::function<void()> work);
    ThreadJob(ThreadJob&&) noexcept = default;
    ThreadJob& operator=(ThreadJob&& other) noexcept;
    ~ThreadJob();

    bool isDone() const;
    /// Waits for the work, and throws what it threw.
    void get();

private:
    void join();

    std::future<void> pResult;
    std::thread pThread;
};

} // namespace daybook
