#include "RandomSource.h"

#include "UtilMethods.h"

#include <QRandomGenerator>

RandomSource::RandomSource() : m_engine(QRandomGenerator::system()->generate64()) {}

RandomSource::RandomSource(quint64 seed) : m_engine(seed) {}

void RandomSource::seed(quint64 seed)
{
    m_engine.seed(seed);
}

double RandomSource::generateDouble()
{
    // The top 53 bits as a fraction: exact, and the same on every platform,
    // which the library's distributions do not promise.
    return double(m_engine() >> 11) * 0x1.0p-53;
}

double RandomSource::randomRange(double min, double max)
{
    return UtilMethods::randomRange(min, max, generateDouble());
}
