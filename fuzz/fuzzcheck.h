#pragma once

#include <cstdio>
#include <cstdlib>

// An invariant of the file code: on violation the fuzzer must stop with the input that broke it,
// so print what failed and abort (libFuzzer saves the input as a crash artifact).
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "invariant violated: %s (%s:%d)\n", #condition, __FILE__, __LINE__);        \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
