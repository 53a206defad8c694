/*
 * Exercises an event whose listeners are bound to an object and a method, and which may be
 * changed, destroyed or left by an exception while it is dispatching.
 */
#include "platform/base/event.h"

#include <gtest/gtest.h>

namespace Brantel::Testing {
namespace {

struct Recorder : Object {
    void Append(char mark) { trace += mark; }
    void Tick() { trace += '.'; }

    std::string trace;
};

TEST(Event, RemovesByObjectAndMethod) {
    Event<char> event;
    Recorder first;
    Recorder second;
    event.Add(&first, &Recorder::Append);
    // A listener may take fewer arguments than the event passes.
    event.Add(&first, &Recorder::Tick);
    event.Add(&first, &Recorder::Append);
    event.Add(&second, &Recorder::Append);
    event('a');
    // Takes away the later of the two equal entries: the next dispatch gives "b." and not ".b".
    EXPECT_TRUE(event.Remove(&first, &Recorder::Append));
    EXPECT_FALSE(event.Remove(&second, &Recorder::Tick));
    event('b');
    event.RemoveAll(&first);
    event('c');
    EXPECT_EQ(first.trace, "a.ab.");
    EXPECT_EQ(second.trace, "abc");
}

TEST(Event, ChangesDuringADispatchAreSafe) {
    Event<char> event;
    Recorder removed;
    Recorder added;
    auto destroyed = std::make_unique<Recorder>();
    Object owner;
    event.Add(&owner, [&] {
        // Removes the very listener that is running, whose captures are still used by the lines
        // below.
        event.RemoveAll(&owner);
        event.Remove(&removed, &Recorder::Append);
        destroyed.reset();
        for (int i = 0; i < 9; ++i) {
            event.Add(&added, &Recorder::Tick);
        }
    });
    event.Add(&removed, &Recorder::Append);
    event.Add(destroyed.get(), &Recorder::Append);
    event('a');
    // Listeners removed or destroyed in this round are skipped, and those added wait for the next
    // one.
    EXPECT_EQ(removed.trace + added.trace, "");
    EXPECT_EQ(event.Count(), 9);
}

TEST(Event, MayBeDestroyedInsideANestedDispatch) {
    auto event = std::make_unique<Event<int>>();
    // The inner call destroys the event while both dispatches are still on the stack. Neither may
    // touch it afterwards nor go on to the second listener.
    event->Add([&](int depth) { depth == 0 ? event->Invoke(1) : event.reset(); });
    event->Add([] { FAIL(); });
    event->Invoke(0);
}

TEST(Event, IsIdleAgainAfterAListenerThrows) {
    Event<> event;
    event.Add([] { throw std::runtime_error("listener"); });
    EXPECT_THROW(event(), std::runtime_error);
    EXPECT_FALSE(event.IsDispatching());
}

}  // namespace
}  // namespace Brantel::Testing
