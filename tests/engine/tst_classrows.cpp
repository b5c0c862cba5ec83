#include "ClassRows.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

using engine::ClassRows;
using engine::kClasses;

namespace {

// Rows padded as the solver's tables are, with seeded values.
struct Fixture {
    static constexpr int kStride = 176;
    int pairs, count;
    std::vector<float> a, b;
    std::vector<double> w, startA, startB;

    Fixture(int pairs, int count)
        : pairs(pairs), count(count), a(std::size_t(pairs) * kStride), b(a.size()), w(std::size_t(pairs) * count),
          startA(std::size_t(count) * kClasses), startB(startA.size()) {
        std::mt19937_64 random(std::uint64_t(pairs) * 1000 + count);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        for (float& x : a) x = float(unit(random));
        for (float& x : b) x = float(unit(random) * 0.01);
        for (double& x : w) x = 2.0 * unit(random) - 1.0;
        for (double& x : startA) x = unit(random);
        for (double& x : startB) x = 3.0 * unit(random);
    }
    const float* rowA(int p) const { return a.data() + std::size_t(p) * kStride; }
    const float* rowB(int p) const { return b.data() + std::size_t(p) * kStride; }

    // The pairs one at a time, each row as a plain loop.
    void addOneByOne(std::vector<double>& outA, std::vector<double>& outB) const {
        for (int p = 0; p < pairs; ++p)
            for (int k = 0; k < count; ++k) {
                const double wk = w[std::size_t(p) * count + k];
                for (int c = 0; c < kClasses; ++c) {
                    outA[std::size_t(k) * kClasses + c] += wk * rowA(p)[c];
                    outB[std::size_t(k) * kClasses + c] += wk * rowB(p)[c];
                }
            }
    }
};

// Bit for bit, so that -0 against +0 and the last bit of a sum both count.
int firstDifference(const std::vector<double>& x, const std::vector<double>& y) {
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::bit_cast<std::uint64_t>(x[i]) != std::bit_cast<std::uint64_t>(y[i])) return int(i);
    return -1;
}

}  // namespace

class TestClassRows : public QObject {
    Q_OBJECT

private slots:
    // Pair counts around the kernel's chunk of 16, the batch's size and the
    // four rows streamed together, and output counts around four rows per
    // tile; the overcall sums start from zero, the others from what earlier
    // pairs added.
    void batchAddsAsOneByOne_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("zeroStart");
        QTest::newRow("one pair, one row") << 1 << 1 << false;
        QTest::newRow("seven pairs, one row") << 7 << 1 << false;
        QTest::newRow("a chunk and one, three rows") << 17 << 3 << false;
        QTest::newRow("every class, one row, from zero") << 169 << 1 << true;
        QTest::newRow("two batches and some, four rows") << 40 << 4 << false;
        QTest::newRow("seven rows") << 33 << 7 << false;
        QTest::newRow("eight rows, from zero") << 20 << 8 << true;
    }
    void batchAddsAsOneByOne() {
        QFETCH(int, pairs);
        QFETCH(int, count);
        QFETCH(bool, zeroStart);
        Fixture f(pairs, count);
        if (zeroStart) f.startA.assign(f.startA.size(), 0.0);

        std::vector<double> expectA = f.startA, expectB = f.startB;
        f.addOneByOne(expectA, expectB);

        std::vector<const float*> rowsA, rowsB;
        for (int p = 0; p < pairs; ++p) {
            rowsA.push_back(f.rowA(p));
            rowsB.push_back(f.rowB(p));
        }
        std::vector<double> gotA = f.startA, gotB = f.startB;
        ClassRows::addScaledBatch(pairs, count, f.w.data(), rowsA.data(), rowsB.data(), gotA.data(), gotB.data());
        QCOMPARE(firstDifference(gotA, expectA), -1);
        QCOMPARE(firstDifference(gotB, expectB), -1);

        std::vector<double> batchA = f.startA, batchB = f.startB;
        ClassRows::Batch batch(count, batchA.data(), batchB.data());
        for (int p = 0; p < pairs; ++p) std::copy_n(f.w.data() + std::size_t(p) * count, count, batch.add(f.rowA(p), f.rowB(p)));
        batch.flush();
        QCOMPARE(firstDifference(batchA, expectA), -1);
        QCOMPARE(firstDifference(batchB, expectB), -1);

        // One output row: the rows streamed a few at a time give the same.
        if (count == 1) {
            std::vector<double> streamA = f.startA, streamB = f.startB;
            ClassRows::addScaledRows(pairs, f.w.data(), rowsA.data(), rowsB.data(), streamA.data(), streamB.data());
            QCOMPARE(firstDifference(streamA, expectA), -1);
            QCOMPARE(firstDifference(streamB, expectB), -1);

            // Rows already in double precision, with and without a scale per class.
            std::vector<std::vector<double>> wide;
            std::vector<const double*> rows;
            for (int p = 0; p < pairs; ++p) wide.emplace_back(f.rowA(p), f.rowA(p) + kClasses);
            for (const std::vector<double>& row : wide) rows.push_back(row.data());
            const std::vector<double> scale = f.startB;
            std::vector<double> expectPlain = f.startA, expectScaled = f.startA;
            for (int p = 0; p < pairs; ++p)
                for (int c = 0; c < kClasses; ++c) {
                    expectPlain[c] += f.w[p] * rows[p][c];
                    expectScaled[c] += scale[c] * f.w[p] * rows[p][c];
                }
            std::vector<double> plain = f.startA, scaled = f.startA;
            ClassRows::addScaled(pairs, f.w.data(), rows.data(), plain.data());
            ClassRows::addScaled(pairs, f.w.data(), rows.data(), scale.data(), scaled.data());
            QCOMPARE(firstDifference(plain, expectPlain), -1);
            QCOMPARE(firstDifference(scaled, expectScaled), -1);
        }
    }

    // Every table of the three-way matchups at once: each table's outputs
    // get its own rows, all with the pair's first `count` weights, and the
    // first table's rows again with the `extra` weights after them, exactly
    // as adding them one by one. Output counts around the tiles of five
    // tables (two or four rows) and of one (eight).
    void tableBatchAddsAsOneByOne_data() {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("extra");
        QTest::newRow("one pair, one row each") << 1 << 1 << 1;
        QTest::newRow("a chunk and one, three rows") << 17 << 3 << 3;
        QTest::newRow("two batches and some, five rows") << 40 << 5 << 5;
        QTest::newRow("nine rows, no extra") << 21 << 9 << 0;
    }
    void tableBatchAddsAsOneByOne() {
        QFETCH(int, pairs);
        QFETCH(int, count);
        QFETCH(int, extra);
        constexpr int kTables = ClassRows::kTables;
        std::vector<Fixture> tables;
        for (int t = 0; t < kTables; ++t) tables.emplace_back(pairs + t, count + extra);
        const Fixture& f = tables.front();  // its weights serve every table
        const int stride = count + extra;

        // Each table's outputs start from its own values, the extra rows from the first's.
        const auto start = [&](const std::vector<double>& from, int rows) {
            return std::vector<double>(from.begin(), from.begin() + std::ptrdiff_t(rows) * kClasses);
        };
        std::vector<std::vector<double>> expect, got;
        for (const Fixture& t : tables) expect.push_back(start(t.startA, count));
        std::vector<double> expectExtra = start(f.startB, extra);
        for (int p = 0; p < pairs; ++p) {
            const double* w = f.w.data() + std::size_t(p) * stride;
            for (int t = 0; t < kTables; ++t)
                for (int k = 0; k < count; ++k)
                    for (int c = 0; c < kClasses; ++c)
                        expect[t][std::size_t(k) * kClasses + c] += w[k] * tables[t].rowA(p)[c];
            for (int k = 0; k < extra; ++k)
                for (int c = 0; c < kClasses; ++c)
                    expectExtra[std::size_t(k) * kClasses + c] += w[count + k] * f.rowA(p)[c];
        }

        for (const Fixture& t : tables) got.push_back(start(t.startA, count));
        std::vector<double> gotExtra = start(f.startB, extra);
        std::array<double*, kTables> out{};
        for (int t = 0; t < kTables; ++t) out[t] = got[t].data();
        ClassRows::TableBatch batch(count, extra, out, gotExtra.data());
        for (int p = 0; p < pairs; ++p) {
            std::array<const float*, kTables> rows{};
            for (int t = 0; t < kTables; ++t) rows[t] = tables[t].rowA(p);
            std::copy_n(f.w.data() + std::size_t(p) * stride, stride, batch.add(rows));
        }
        batch.flush();
        for (int t = 0; t < kTables; ++t) QCOMPARE(firstDifference(got[t], expect[t]), -1);
        QCOMPARE(firstDifference(gotExtra, expectExtra), -1);

        // One output row: the tables' rows streamed a few at a time give the same.
        if (count == 1) {
            std::vector<std::vector<const float*>> rowsOf(kTables);
            std::array<const float* const*, kTables> rows{};
            std::array<double*, kTables> streamOut{};
            std::vector<std::vector<double>> streamed;
            std::vector<double> weights;
            for (int p = 0; p < pairs; ++p) weights.push_back(f.w[std::size_t(p) * stride]);
            for (int t = 0; t < kTables; ++t) {
                for (int p = 0; p < pairs; ++p) rowsOf[t].push_back(tables[t].rowA(p));
                rows[t] = rowsOf[t].data();
                streamed.push_back(start(tables[t].startA, 1));
            }
            for (int t = 0; t < kTables; ++t) streamOut[t] = streamed[t].data();
            ClassRows::addScaledRows(pairs, weights.data(), rows, streamOut);
            for (int t = 0; t < kTables; ++t) QCOMPARE(firstDifference(streamed[t], expect[t]), -1);
        }
    }
};

QTEST_APPLESS_MAIN(TestClassRows)
#include "tst_classrows.moc"
