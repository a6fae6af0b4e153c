/*
 * Runs the events in order, foretelling a key's outcome before delivery and comparing it after,
 * and returns the first failure or an empty one.
 */
#include "Episode.h"

#include "Coverage.h"

namespace varnel::driver {

Failure Episode::run(const std::vector<Event>& events, int grabEvery)
{
    for (std::size_t i = 0; i < events.size(); ++i) {
        crashEvent = int(i);
        const Event& e = events[i];
        QLineEdit* focused = e.kind == Kind::KeyPress ? delivery_.focusedBox() : nullptr;
        if (e.kind == Kind::KeyPress)
            ++(focused ? coverage.keysInBoxes : coverage.keysElsewhere);
        const bool foretold = focused && checks_.foretellKey(e, focused);
        delivery_.deliver(e, int(i));
        std::optional<Failure> failure = foretold ? checks_.keyMiss(focused) : std::nullopt;
        delivery_.reactivate();
        // With grabEvery 3 and 8 events, the grabs follow indices 2, 5 and 7: the last event gets
        // one whatever the interval.
        const bool grab = grabEvery <= 1 || (i + 1) % std::size_t(grabEvery) == 0 || i + 1 == events.size();
        if (!failure)
            failure = checks_.check(grab);
        if (failure) {
            failure->index = int(i);
            return *failure;
        }
    }
    return {};
}

} // namespace varnel::driver
