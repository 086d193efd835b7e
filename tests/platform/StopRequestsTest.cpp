// SIGTERM and SIGINT handed to the program by the event loop, raised for real in this process.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>
#include <vector>

#include "platform/StopRequests.h"

using platform::StopRequests;

namespace {

using Handler = void (*)(int);

Handler HandlerOf(int signal) {
    struct sigaction action {};
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

TEST(StopRequestsTest, EachSignalReachesTheProgramFromTheEventLoopWhileItLives) {
    const Handler before = HandlerOf(SIGTERM);
    std::vector<int> stops;
    {
        StopRequests requests([&stops](int signal) { stops.push_back(signal); });
        // Left to their default the signals would end this test program.
        ASSERT_TRUE(requests.active());
        ASSERT_NE(HandlerOf(SIGTERM), SIG_DFL);
        ASSERT_NE(HandlerOf(SIGINT), SIG_DFL);
        for (int signal : {SIGTERM, SIGINT, SIGTERM}) std::raise(signal);
        // Nothing of the program runs inside the handler.
        EXPECT_TRUE(stops.empty());
        for (int i = 0; i < 100 && stops.size() < 3; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(stops, (std::vector<int>{SIGTERM, SIGINT, SIGTERM}));
    }
    EXPECT_EQ(HandlerOf(SIGTERM), before);
}

// A program started with a signal ignored (a background job of a script) keeps it ignored.
TEST(StopRequestsTest, ASignalIgnoredAtTheStartStaysIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ::sigaction(SIGINT, &ignore, &previous);
    {
        const StopRequests requests([](int) {});
        EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
        EXPECT_NE(HandlerOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
    ::sigaction(SIGINT, &previous, nullptr);
}

}  // namespace
