#pragma once

#include <QtGlobal>

#include <random>

// The one source of chance of the training quiz. Seeded, it gives the same
// draws on every machine, so a test or a picture can fix a whole run.
class RandomSource
{
public:
    // Seeded from the system's entropy.
    RandomSource();
    explicit RandomSource(quint64 seed);

    void seed(quint64 seed);
    // Uniform in [0, 1).
    double generateDouble();
    // floor(r * (max - min + 1)) + min with r = generateDouble(): each whole
    // number from min to max alike when both are whole.
    double randomRange(double min, double max);
    int randomIndex(qsizetype count) { return int(randomRange(0, double(count - 1))); }

private:
    std::mt19937_64 m_engine;
};
