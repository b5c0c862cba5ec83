/*
 * Checks the stored three-way table against ThreeWayEquity's exact computation on a sample of
 * class triples, then checks saving, the refusal of damaged files and the range check on class
 * indices. The tests share the table in stored_, loaded once and only read. Damage is done to a
 * copy in a temporary directory.
 */
#include "EquityTable3.h"
#include "HandClass.h"
#include "ThreeWayEquity.h"

#include <QtTest>

#include <fstream>
#include <iterator>
#include <random>
#include <vector>

using engine::EquityTable3;
using engine::ThreeWayCounts;
using engine::ThreeWayEquity;

namespace {

int cls(const char* name) { return engine::classIndexFromName(name); }

std::vector<char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// As the table is loaded during construction, a default file that load refuses stops the program
// before any test runs.
class TestEquityTable3 : public QObject {
    Q_OBJECT

    EquityTable3 stored_ = EquityTable3::load(EquityTable3::defaultPath());

private slots:
    // The stored triples are what the exact computation gives, in any order
    // of the classes; a seeded sample, with the triples that hold a class
    // twice or three times, which the file keeps apart from the rest.
    void storedEqualsFreshOnASample() {
        // The fixed seed repeats the same triples from run to run, so a failure can be reproduced.
        std::mt19937 rng(1312);
        std::uniform_int_distribution<int> pick(0, engine::kClasses - 1);
        // The third triple has its equal classes apart, so the lookup must hand results back in
        // the order asked. In the last one, two hands of AA leave no ace for AKs: the triple has
        // no deal at all, and stored and fresh results must agree on that too.
        std::vector<std::array<int, 3>> sample = {{cls("AA"), cls("KK"), cls("QQ")},
                                                  {cls("AKs"), cls("AKs"), cls("AKs")},
                                                  {cls("72o"), cls("AA"), cls("72o")},
                                                  {cls("AA"), cls("AA"), cls("AKs")}};
        for (int i = 0; i < 60; ++i) sample.push_back({pick(rng), pick(rng), pick(rng)});
        for (const auto& [a, b, c] : sample) {
            const ThreeWayCounts fresh = ThreeWayEquity::compute(a, b, c);
            QCOMPARE(stored_.counts(a, b, c), fresh);
            QCOMPARE(stored_.deals(a, b, c), fresh.deals);
            const auto shares = stored_.equities(a, b, c);
            for (int h = 0; h < 3; ++h) QCOMPARE(shares[h], fresh.equity(h));
        }
    }

    void saveWritesTheSameBytes() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("equity3.bin").toStdString();
        stored_.save(path);
        QVERIFY(readBytes(path) == readBytes(EquityTable3::defaultPath()));
    }

    void loadRejects_data() {
        QTest::addColumn<QString>("damage");  // "missing", "cut" to `at` bytes, or "flip" a bit at `at`
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << "missing" << 0 << "cannot open";
        QTest::newRow("empty") << "cut" << 0 << "not a three-way equity table";
        QTest::newRow("header only") << "cut" << 20 << "truncated";
        // One less than the full size of the file. If the format changes size, this number must
        // follow: resize to more bytes than the file holds would pad it with zeros instead of
        // cutting it.
        QTest::newRow("one byte short") << "cut" << 22926567 << "truncated";
        QTest::newRow("wrong magic") << "flip" << 3 << "not a three-way equity table";
        QTest::newRow("wrong version") << "flip" << 4 << "version";
        QTest::newRow("another game") << "flip" << 12 << "another game";
        // An offset deep in the body, past everything the header rows touch, so the refusal has to
        // come from a check of the contents.
        QTest::newRow("changed share") << "flip" << 5000000 << "corrupt";
    }

    void loadRejects() {
        QFETCH(QString, damage);
        QFETCH(int, at);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("equity3.bin");
        if (damage != "missing") {
            std::vector<char> bytes = readBytes(EquityTable3::defaultPath());
            if (damage == "cut") bytes.resize(at);
            else bytes[at] ^= 0x02;
            // The stream lives only inside this block, so it is flushed and closed before load
            // opens the file.
            std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        try {
            (void)EquityTable3::load(path.toStdString());
            QFAIL("load accepted a bad file");
        } catch (const std::runtime_error& e) {
            QVERIFY2(QString(e.what()).contains(expected), e.what());
        }
    }

    void rejectsAClassOutsideTheGrid() {
        // Valid indices run from 0 to 168, so 169 is the first one too high and -1 the first one
        // too low. Each is put in a different position and goes through a different lookup.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, stored_.counts(0, 1, 169));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, stored_.deals(-1, 1, 2));
    }
};

QTEST_APPLESS_MAIN(TestEquityTable3)
#include "tst_equitytable3.moc"
