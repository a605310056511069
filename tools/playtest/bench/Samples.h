#pragma once

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace scrap {

/// Measurements of one thing, in milliseconds.
class Samples {
public:
    /// By the time that this thread computes, which other programs on the machine hardly change.
    template <class Work>
    void MeasureComputing(Work work) {
        Measure(CLOCK_THREAD_CPUTIME_ID, work);
    }

    /// By the time that all threads compute together.
    template <class Work>
    void MeasureAllThreads(Work work) {
        Measure(CLOCK_PROCESS_CPUTIME_ID, work);
    }

    template <class Work>
    void MeasureElapsed(Work work) {
        Measure(CLOCK_MONOTONIC, work);
    }

    /// The value that this share of the samples stays below, to a thousandth; 0 without samples.
    double Quantile(double share) const {
        if (values.empty()) return 0;
        std::vector<double> sorted = values;
        std::ranges::sort(sorted);
        return std::round(sorted[std::lround(share * static_cast<double>(sorted.size() - 1))] * 1e3) / 1e3;
    }
    double Median() const { return Quantile(0.5); }
    double Longest() const { return Quantile(1); }

private:
    static double Now(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    template <class Work>
    void Measure(clockid_t clock, Work& work) {
        const double start = Now(clock);
        work();
        values.push_back(Now(clock) - start);
    }

    std::vector<double> values;
};

}  // namespace scrap
