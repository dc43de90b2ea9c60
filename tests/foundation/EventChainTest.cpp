// Event chains: order of firing, data copies, linking and the two log lines.
#include "EventChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks EventChain through handlers that note what they were given, so the order of calls, the
// source, the data and the chain name can be compared exactly. Record, for example, turns source 7
// and data 3 into "BeforeRender:7:3". The shared list of calls outlives each test, so the fixture
// empties it before the next. The creation and destruction lines go to standard output and are
// captured where they are tested.
struct Source {
    int id = 0;
};
// Adds nothing to Source; it lets a test pass a pointer to a derived object where the chain
// expects its base.
struct DerivedSource : Source {};

std::vector<std::string> calls;

void Record(empty_event_params, Source& source, Any data, std::string name) {
    calls.push_back(name + ":" + std::to_string(source.id) + ":" + std::to_string(data.As<int>()));
}

struct Receiver {
    std::vector<int> seen;
    void OnEvent(empty_event_params, Source&, Any data, std::string) {
        seen.push_back(data.As<int>());
    }
};

using Chain = EventChain<empty_event_params, Source>;

} // namespace

class EventChainTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(EventChainTest, FiresNewestFirstWithSourceDataAndName) {
    testing::internal::CaptureStdout();
    Source src{7};
    {
        // The inner block destroys the chain before the captured output is read, so both log lines
        // are in it.
        Chain chain("BeforeRender", &src);
        for (int i = 1; i <= 3; ++i)
            chain.Register(&Record, Any::Of(i));
        chain.Fire({});
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Event Chain Created \nEvent Chain Destroyed\n");
    EXPECT_EQ(calls, (std::vector<std::string>{"BeforeRender:7:3", "BeforeRender:7:2",
                                               "BeforeRender:7:1"}));
}

TEST_F(EventChainTest, EmptyChainFiresNothingAndDefaultDataIsZero) {
    Source src;
    Chain chain("X", &src);
    chain.Fire({});
    EXPECT_TRUE(calls.empty());
    // No data is given here, and the handler still reads an int of 0 from it.
    chain.Register(&Record);
    chain.Fire({});
    EXPECT_EQ(calls, (std::vector<std::string>{"X:0:0"}));
}

TEST_F(EventChainTest, FiftyFirstHandlerGrowsTheListAndAllAreCalled) {
    Source src;
    Chain chain("Many", &src);
    Receiver receiver;
    for (int i = 0; i < 51; ++i)
        chain.Register(&receiver, &Receiver::OnEvent, Any::Of(i));
    chain.Fire({});
    ASSERT_EQ(receiver.seen.size(), 51u);
    // The handlers carry 0 to 50 and the newest runs first, so the list starts with 50 and ends
    // with 0.
    EXPECT_EQ(receiver.seen.front(), 50);
    EXPECT_EQ(receiver.seen.back(), 0);
}

namespace {
void Scribble(empty_event_params, Source&, Any data, std::string) {
    calls.push_back(std::to_string(data.As<int>()));
    *data.Data() = 99; // changes only this call's copy
}
} // namespace

TEST_F(EventChainTest, HandlerSeesRegisteredBytesEveryTime) {
    Source src;
    Chain chain("Data", &src);
    chain.Register(&Scribble, Any::Of(5));
    chain.Fire({});
    chain.Fire({});
    // The second 5 shows that the 99 written during the first firing did not reach the registered
    // bytes.
    EXPECT_EQ(calls, (std::vector<std::string>{"5", "5"}));
}

TEST_F(EventChainTest, OneFunctionTellsChainsApartByName) {
    Source src;
    // Both chains share the function and the source, so the name is all that differs between the
    // two calls.
    Chain before("BeforeRender", &src), after("AfterRender", &src);
    before.Register(&Record);
    after.Register(&Record);
    before.Fire({});
    after.Fire({});
    EXPECT_EQ(calls, (std::vector<std::string>{"BeforeRender:0:0", "AfterRender:0:0"}));
}

namespace {
// A plain function has no other way to reach the chain, so the test sets this before firing.
Chain* reentrant = nullptr;
void Reenter(empty_event_params, Source&, Any data, std::string) {
    int id = data.As<int>();
    calls.push_back("h" + std::to_string(id));
    // The size check stops endless recursion. The outer h2 is the second entry and fires again;
    // the inner h2 is the fourth and does not.
    if (id == 2 && calls.size() == 2)
        reentrant->Fire({});
}
} // namespace

TEST_F(EventChainTest, NestedFiringSharesTheCursor) {
    Source src;
    Chain chain("Nested", &src);
    reentrant = &chain;
    for (int i = 1; i <= 3; ++i)
        chain.Register(&Reenter, Any::Of(i));
    chain.Fire({});
    // Outer: h3, h2 (fires inner: h3, h2, h1); the outer walk is then over, h1 is not called again.
    EXPECT_EQ(calls, (std::vector<std::string>{"h3", "h2", "h3", "h2", "h1"}));
}

TEST_F(EventChainTest, LinkedChainsShareHandlersNameAndLogOnce) {
    testing::internal::CaptureStdout();
    DerivedSource bSource;
    bSource.id = 2;
    Source aSource{1};
    std::string log;
    {
        // On the heap so that it can outlive a and be destroyed at a chosen point.
        auto* b = new Chain("B", &bSource);
        {
            Chain a("A", &aSource);
            a.Register(&Record, Any::Of(1));
            a.Register(&Record, Any::Of(2));
            // The plus sign turns the lambda, which captures nothing, into a plain function
            // pointer.
            b->Register(+[](empty_event_params, Source& s, Any, std::string name) {
                calls.push_back(name + ":b1:" + std::to_string(s.id));
            });
            // From here a reports B's name and source, and firing either chain runs the same three
            // handlers. A handler registered on A with data 1 therefore records "B:2:1".
            a = *b;
            a.Fire({});
            b->Fire({});
            EXPECT_EQ(a.Name(), "B");
            EXPECT_EQ(a.Object(), &bSource);
            // Reading the output ends the capture, so a new one starts at once to hold only what
            // destroying a writes.
            log = testing::internal::GetCapturedStdout();
            testing::internal::CaptureStdout();
        }
        // Destroying the first of two linked chains writes nothing.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        testing::internal::CaptureStdout();
        delete b;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Event Chain Destroyed\n");
    // Two creations, then A's old list released as its last share.
    EXPECT_EQ(log, "Event Chain Created \nEvent Chain Created \nEvent Chain Destroyed\n");
    // Each firing calls a1, a2 (A's handlers joined B's list newest first), then b1.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"B:2:1", "B:2:2", "B:b1:2", "B:2:1", "B:2:2", "B:b1:2"}));
}

TEST_F(EventChainTest, ChainWithoutSourceHandsAPlaceholder) {
    // The source is null, but the handler takes a reference, so the chain has to supply an object
    // for it.
    EventChain<empty_event_params, Empty> chain("WindowDestroyed", nullptr);
    int hits = 0;
    // Being static, this can be used in the lambda without a capture. It is assigned separately
    // because a static initializer would run only the first time.
    static int* counter;
    counter = &hits;
    chain.Register(+[](empty_event_params, Empty&, Any, std::string) { ++*counter; });
    chain.Fire({});
    EXPECT_EQ(hits, 1);
}
