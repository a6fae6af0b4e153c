// The time of the all-colour round trip, form by form, on the threads the
// suite's test uses: one line "form=NAME seconds=S threads=N" each, or
// "form=NAME fault=..." where a copy does not read back.

#include "AllColours.h"

#include <chrono>
#include <cstdio>

int main()
{
    using namespace varnel::testing;
    const unsigned threads = roundTripThreads();
    int status = 0;
    for (const Form form : kForms) {
        const auto start = std::chrono::steady_clock::now();
        const std::optional<std::string> fault = firstFaultOfAllColours(form, threads);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (fault) {
            std::printf("form=%s fault=%s\n", formName(form), fault->c_str());
            status = 1;
        } else {
            std::printf("form=%s seconds=%.3f threads=%u\n", formName(form), took.count(), threads);
        }
        std::fflush(stdout);
    }
    return status;
}
