// Writes every one of the 16,777,216 colours in every form Varnel writes and
// reads each text back; exits non-zero at the first that reads as another
// colour. In the fuzz build only, whose sanitizers watch the whole reader on
// the way; the unit tests run a sampled million.

#include "RoundTrip.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

int main()
{
    constexpr std::uint32_t kColours = 1u << 24;
    // A few threads, not all: the machine runs other tests beside this one.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::atomic<std::uint32_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex report;
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            constexpr std::uint32_t chunk = 4096;
            for (std::uint32_t begin = next.fetch_add(chunk); begin < kColours && !failed;
                 begin = next.fetch_add(chunk)) {
                for (std::uint32_t n = begin; n < begin + chunk; ++n) {
                    if (const std::optional<std::string> fault =
                            varnel::testing::formNotReadingBack(varnel::testing::colourNumber(n))) {
                        const std::lock_guard<std::mutex> lock(report);
                        std::fprintf(stderr, "%s\n", fault->c_str());
                        failed = true;
                        return;
                    }
                }
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    if (failed)
        return 1;
    std::printf("All %u colours read back in every written form\n", kColours);
    return 0;
}
