// The cost of one keystroke in the channel logic alone: FilterKey, the
// key's own edit of the box, and the EditChannel run it raises, through the
// recording stand-in for the window (whose log is part of the cost).
#include "Channel.h"
#include "FakeDisplay.h"

#include <benchmark/benchmark.h>

namespace {

using varnel::Channel;
using varnel::Text;
using varnel::testing::Key;

void keystroke(benchmark::State& run, const Text& before, const Key& key)
{
    varnel::MixState state;
    varnel::testing::FakeDisplay display{state};
    display.preset(Channel::Green, before);
    for (auto _ : run) {
        // Put the box back without an edit, so every keystroke meets the same text.
        varnel::testing::FakeBox& box = display.box(Channel::Green);
        box.text = before;
        box.cursor = before.size();
        display.log.clear();
        display.press(Channel::Green, key);
        benchmark::DoNotOptimize(display.caption.data());
    }
}

BENCHMARK_CAPTURE(keystroke, digit_accepted, u"12", Key::digit(u'8'));
BENCHMARK_CAPTURE(keystroke, digit_above_255, u"128", Key::digit(u'0'));
BENCHMARK_CAPTURE(keystroke, letter_reset, u"12", Key::letter(u'a'));

} // namespace

BENCHMARK_MAIN();
