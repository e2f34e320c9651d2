#include "engine/host/Threads.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

TEST(ThreadsTest, WaitsForAThreadThatIsEndingAndGivesUpOnOneThatIsNot) {
    std::thread ending([] { std::this_thread::sleep_for(50ms); });
    ending.detach();
    EXPECT_TRUE(AwaitOnlyThread(5s));

    std::promise<void> release;
    std::thread waiting([done = release.get_future()] { done.wait(); });
    EXPECT_FALSE(AwaitOnlyThread(30ms));
    release.set_value();
    waiting.join();
    EXPECT_TRUE(AwaitOnlyThread(5s)) << "a thread that was joined is gone soon after";
}

} // namespace
} // namespace Engine
