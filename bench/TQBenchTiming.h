#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// The median wall time of `rounds` runs of `function`, after one warm-up run, in milliseconds.
template<typename Function>
double medianMilliseconds(int rounds, Function function) {
    function();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        function();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
