/*
 * Redraws one line from the share of work done, extrapolating the time left from the time elapsed
 * since construction.
 */
#include "ProgressBar.h"

#include <algorithm>

ProgressBar::ProgressBar(double total, long items, std::FILE* out)
    : total_(total), items_(items), out_(out), start_(std::chrono::steady_clock::now()) {}

std::string ProgressBar::duration(double seconds) {
    // Rounds to whole seconds first, so 59.6 prints as 1m00s.
    const long s = long(seconds + 0.5);
    char buf[32];
    if (s >= 3600) std::snprintf(buf, sizeof buf, "%ldh%02ldm%02lds", s / 3600, s / 60 % 60, s % 60);
    else std::snprintf(buf, sizeof buf, "%ldm%02lds", s / 60, s % 60);
    return buf;
}

void ProgressBar::show(double done, long itemsDone) {
    constexpr int kWidth = 40;
    // No work at all counts as complete, and overshoot is held at 100%.
    const double share = total_ > 0 ? std::clamp(done / total_, 0.0, 1.0) : 1.0;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    // 30 s at a share of 0.25 leaves 90 s; too small a share gives no usable estimate.
    const std::string eta = share > 0.001 ? duration(elapsed * (1.0 - share) / share) : "--";
    const int filled = int(share * kWidth);
    std::string bar(filled, '#');
    bar.resize(kWidth, '.');
    // The trailing spaces cover leftovers of a longer previous line.
    std::fprintf(out_, "\r[%s] %5.1f%%  %ld/%ld  elapsed %s  ETA %s   ", bar.c_str(), share * 100.0, itemsDone,
                 items_, duration(elapsed).c_str(), eta.c_str());
    std::fflush(out_);
}

void ProgressBar::finish() {
    show(total_, items_);
    std::fputc('\n', out_);
}
