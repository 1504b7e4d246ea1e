#pragma once

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

/// The measurements. Each plays the variant's recorded game at six seats, and gives rows of the table.
namespace bench {

struct Figure {
    std::string name;
    std::string unit;
    double measured = 0;
    /// What it is compared with, and how many times that it may be.
    std::string floorName;
    double floor = 0;
    double allowedRatio = 1;
};

using Figures = std::vector<Figure>;

Figures measureFrames(const std::string& variant);
Figures measureReading(const std::string& variant);
Figures measurePeakMemory(const std::string& variant);
Figures measureGrowth(const std::string& variant);

/// Processor time, which other programs on the machine hardly disturb.
double millisecondsOf(clockid_t clock, const auto& work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

}  // namespace bench
