/*
 * Checks that a job's thread is waited for when the job is destroyed or assigned over, and that
 * get rethrows what the work threw.
 */
#include "engine/base/threadjob.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace daybook {
namespace {

using namespace std::chrono_literals;

TEST(ThreadJob, IsWaitedForWhenItGoesOrIsReplaced) {
    // Declared outside the block because the threads use both until the jobs are destroyed.
    std::atomic<bool> mayEnd = false;
    std::atomic<int> finished = 0;
    const auto slowly = [&] {
        std::this_thread::sleep_for(30ms);
        ++finished;
    };
    {
        std::vector<ThreadJob> jobs;
        jobs.emplace_back(slowly);
        jobs.emplace_back([&] {
            while (!mayEnd)
                std::this_thread::yield();
            slowly();
        });
        // Assigning must first wait for the old work, hence exactly one finish on the next line.
        jobs.front() = ThreadJob([] {});
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(jobs.back().isDone());
        // Without this the block's end would wait forever for the second job.
        mayEnd = true;
    }
    EXPECT_EQ(finished, 2);
}

TEST(ThreadJob, HandsOnWhatTheWorkThrew) {
    ThreadJob job([] { throw std::runtime_error("broken"); });
    EXPECT_THROW(job.get(), std::runtime_error);
}

} // namespace
} // namespace daybook
