#pragma once
// A one-line progress bar with elapsed time and ETA, redrawn in place.
#include <chrono>
#include <cstdio>
#include <string>

class ProgressBar {
public:
    // total: the amount of work; items: how many things it is made of, for the label.
    ProgressBar(double total, long items, std::FILE* out = stderr);

    void show(double done, long itemsDone);
    void finish();

    static std::string duration(double seconds);

private:
    double total_;
    long items_;
    std::FILE* out_;
    std::chrono::steady_clock::time_point start_;
};
