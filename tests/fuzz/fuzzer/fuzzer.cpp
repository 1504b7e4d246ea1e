// libFuzzer's entry points. An input is a `Replay` script for the variant that RUMMY_VARIANT names.

#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzzer/mutator.h"
#include "support/replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* variant = std::getenv("RUMMY_VARIANT");
    support::playHostile(variant ? variant : "points", {reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    static fuzz::Mutator mutator;
    auto* const text = reinterpret_cast<char*>(data);
    return mutator.mutate({text, size}, seed).copy(text, maxSize);
}
