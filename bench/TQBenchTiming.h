// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include <QElapsedTimer>

namespace TQBenchTiming {

// The wall time of one run of `function`, in milliseconds.
template<typename Function>
double milliseconds(Function& function) {
    QElapsedTimer timer;
    timer.start();
    function();
    return double(timer.nsecsElapsed()) / 1e6;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace TQBenchTiming

// The median wall time of `rounds` runs of `function`, after one warm-up run, in milliseconds.
template<typename Function>
double medianMilliseconds(int rounds, Function function) {
    function();
    std::vector<double> times;
    times.reserve(size_t(rounds));
    for (int round = 0; round < rounds; ++round)
        times.push_back(TQBenchTiming::milliseconds(function));
    return TQBenchTiming::median(times);
}

// The median wall times of `rounds` runs of `first` and of `second`, after a warm-up run of each, in
// milliseconds. The runs alternate, so that a change of the machine's load falls on both alike and their
// ratio stays meaningful on a shared machine.
template<typename First, typename Second>
std::pair<double, double> medianMillisecondsAlternating(int rounds, First first, Second second) {
    first();
    second();
    std::vector<double> firstTimes;
    std::vector<double> secondTimes;
    for (int round = 0; round < rounds; ++round) {
        firstTimes.push_back(TQBenchTiming::milliseconds(first));
        secondTimes.push_back(TQBenchTiming::milliseconds(second));
    }
    return {TQBenchTiming::median(firstTimes), TQBenchTiming::median(secondTimes)};
}
