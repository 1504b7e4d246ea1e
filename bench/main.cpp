// `rummy-bench [VARIANT...]`: the table of costs, in Markdown.

#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "bench/figures.h"

namespace bench {
namespace {

// Only "ms" gets decimals, and an empty unit takes its space with it: 1.23456 ms reads "1.235 ms",
// while 60 draw calls read "60".
std::string amount(double value, const std::string& unit) {
    return fmt::format("{:.{}f}{}{}", value, unit == "ms" ? 3 : 0, unit.empty() ? "" : " ", unit);
}

/// False if the figure misses its target.
bool print(const std::string& variant, const Figure& figure) {
    // The limit itself still passes, and a ratio of 0 asks for exactly nothing, whatever the
    // floor. Multiplying also lets a floor of zero be judged, where the ratio column is left
    // blank.
    const bool isMet = figure.measured <= figure.floor * figure.allowedRatio;
    fmt::print("| {:6} | {:35} | {:>13} | {:>13} {:17} | {:>6} | {:>7} | {:6} |\n", variant, figure.name,
               amount(figure.measured, figure.unit), amount(figure.floor, figure.unit), figure.floorName,
               figure.floor > 0 ? fmt::format("{:.3f}", figure.measured / figure.floor) : "",
               figure.allowedRatio, isMet ? "met" : "MISSED");
    // Each row is out before the next is measured, so a measurement that throws loses none of
    // them.
    std::fflush(stdout);
    return isMet;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    std::vector<std::string> variants(argv + 1, argv + argc);
    if (variants.empty()) variants = {"deals", "pool", "points"};

    std::puts("| variant | figure | measured | floor | ratio | at most | |\n|---|---|--:|---|--:|--:|---|");
    bool areAllMet = true;
    for (const std::string& variant : variants) {
        for (const auto measure : {measureFrames, measureReading, measurePeakMemory, measureGrowth}) {
            // `&=` has `print` run even after a miss, so the table goes on to its end.
            for (const Figure& figure : measure(variant)) areAllMet &= print(variant, figure);
        }
    }
    return areAllMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
