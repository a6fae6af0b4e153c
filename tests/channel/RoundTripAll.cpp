// Writes every one of the 16,777,216 colours in every form Varnel writes and
// reads each text back; exits non-zero at the first that reads as another
// colour, saying which. The unit tests run a sampled million of the same.

#include "AllColours.h"

#include <chrono>
#include <cstdio>

int main()
{
    using namespace varnel::testing;
    const unsigned threads = roundTripThreads();
    for (const Form form : kForms) {
        const auto start = std::chrono::steady_clock::now();
        if (const std::optional<std::string> fault = firstFaultOfAllColours(form, threads)) {
            std::fprintf(stderr, "%s\n", fault->c_str());
            return 1;
        }
        // Told, not judged: the time is the benchmark's to compare.
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("%s: all %u colours read back (%.1f s on %u threads)\n", formName(form), kAllColours,
                    took.count(), threads);
    }
    return 0;
}
