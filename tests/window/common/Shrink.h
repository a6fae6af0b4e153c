// The shortest list of steps that still fails, by delta debugging: drop
// chunks while what is left fails, halving the chunks when none can go.
// Shared by the random drivers of both front ends; standard library only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace varnel::testing {

// stillFails(list) replays the list on a fresh window and says whether it
// fails the same way.
template <typename Step, typename StillFails>
std::vector<Step> shrinkFailure(std::vector<Step> steps, StillFails stillFails)
{
    std::size_t parts = 2;
    while (steps.size() >= 2) {
        const std::size_t chunk = (steps.size() + parts - 1) / parts;
        bool dropped = false;
        for (std::size_t start = 0; start < steps.size(); start += chunk) {
            std::vector<Step> rest(steps.begin(), steps.begin() + std::ptrdiff_t(start));
            rest.insert(rest.end(), steps.begin() + std::ptrdiff_t(std::min(steps.size(), start + chunk)),
                        steps.end());
            if (!rest.empty() && stillFails(rest)) {
                steps = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (!dropped) {
            if (parts >= steps.size())
                break;
            parts = std::min(parts * 2, steps.size());
        }
    }
    return steps;
}

} // namespace varnel::testing
