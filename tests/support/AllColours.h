// One written form of every one of the 16,777,216 colours read back, on a
// few threads: the exhaustive round trip of the suite and the benchmark's
// figure of it.
#pragma once

#include "RoundTrip.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace varnel::testing {

inline constexpr std::uint32_t kAllColours = 1u << 24;

// Four threads at most: the machine runs other tests beside this one.
inline unsigned roundTripThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

// The first fault found in the form (not always the lowest colour's: the
// threads stop at the first any of them meets), or nothing.
inline std::optional<std::string> firstFaultOfAllColours(Form form, unsigned threads)
{
    std::atomic<std::uint32_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex found;
    std::optional<std::string> fault;
    const auto work = [&] {
        constexpr std::uint32_t chunk = 4096;
        for (std::uint32_t begin = next.fetch_add(chunk); begin < kAllColours && !failed;
             begin = next.fetch_add(chunk)) {
            for (std::uint32_t n = begin; n < begin + chunk; ++n) {
                if (std::optional<std::string> amiss = formNotReadingBack(colourNumber(n), form)) {
                    const std::lock_guard<std::mutex> lock(found);
                    if (!fault)
                        fault = std::move(amiss);
                    failed = true;
                    return;
                }
            }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back(work);
    for (std::thread& worker : workers)
        worker.join();
    return fault;
}

} // namespace varnel::testing
