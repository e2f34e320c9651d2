#include "engine/host/Threads.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Counted from what the process has already: under an emulator the process has threads of the emulator's own.
TEST(ThreadsTest, WaitsForAThreadThatIsEndingAndGivesUpOnOneThatIsNot) {
    const int before = ThreadCount();
    std::thread ending([] { std::this_thread::sleep_for(50ms); });
    ending.detach();
    EXPECT_TRUE(AwaitThreadCount(before, 5s));

    std::promise<void> release;
    std::thread waiting([done = release.get_future()] { done.wait(); });
    EXPECT_EQ(ThreadCount(), before + 1);
    EXPECT_FALSE(AwaitThreadCount(before, 30ms));
    release.set_value();
    waiting.join();
    EXPECT_TRUE(AwaitThreadCount(before, 5s)) << "a thread that was joined is gone soon after";
}

} // namespace
} // namespace Engine
