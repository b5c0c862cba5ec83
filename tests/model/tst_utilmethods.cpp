/*
 * Table-driven checks of the UtilMethods helpers that group a hand range by high card, format
 * numbers as text and draw random whole numbers. A `_data` slot declares columns and rows, and Qt
 * Test then runs the slot of the same name once per row, so the column names and types must agree
 * in both. The range checks build their input with rangeRows and flatten the answer with describe,
 * which lets a whole grouping be compared as one string. No slot depends on another having run.
 */
#include "utils/UtilMethods.h"

#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// "-" for an entry without a row, "[a,b]" for a row; "none" when there is
// no range to group.
QString describe(const std::optional<QVariantList> &grouped)
{
    // Kept apart from an empty list, which would come out as an empty text.
    if (!grouped)
        return QStringLiteral("none");
    QStringList entries;
    // The position in the text is the entry's index, so empty entries must be written too: in "- |
    // [AKs]" the row is entry 1.
    for (const QVariant &entry : *grouped) {
        // Tested first because an invalid variant has no type name; an entry of an unexpected type
        // shows as "?" and its type, so a failed comparison says what came back.
        if (!entry.isValid())
            entries.append(QStringLiteral("-"));
        else if (entry.typeId() == QMetaType::QStringList)
            entries.append(QLatin1Char('[') + entry.toStringList().join(QLatin1Char(',')) + QLatin1Char(']'));
        else
            entries.append(QStringLiteral("?") + QString::fromLatin1(entry.typeName()));
    }
    return entries.join(QStringLiteral(" | "));
}

// One row per text, in the order given; an empty list gives no rows. The percentage is the same in
// each row, so only the range can make a difference.
RangeRows rangeRows(const QStringList &ranges)
{
    RangeRows rows;
    for (const QString &range : ranges)
        rows.append({{QStringLiteral("range"), range}, {QStringLiteral("percentage"), QStringLiteral("1%")}});
    return rows;
}

}  // namespace

class TestUtilMethods : public QObject
{
    Q_OBJECT
private slots:
    void prepareData_data();
    void prepareData();
    void prepareDataUsesOnlyTheFirstRow();
    void prepareDataRefusesAnswersWithoutRange_data();
    void prepareDataRefusesAnswersWithoutRange();
    void pair_data();
    void pair();
    void convertToMMSS_data();
    void convertToMMSS();
    void doubleDigitFormat_data();
    void doubleDigitFormat();
    void randomRangeStaysWithinWholeBounds();
    void numberText_data();
    void numberText();
    void roundedStackText_data();
    void roundedStackText();
};

void TestUtilMethods::prepareData_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("grouped");

    QTest::newRow("pairs, then a row per high card")
        << "22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,A8o+,KTo+,QJo"
        << "[22+] | [A2s+,A8o+] | [K9s+,KTo+] | [Q9s+,QJo] | [J9s+] | [T9s] | [98s]";
    QTest::newRow("no pair leaves entry 0 empty") << "A9s+,A5s,A7o+" << "- | [A9s+,A5s,A7o+]";
    // Suited hands sorted as text are A2s, A5s, AKs and appear reversed; the offsuit A9o, AKo
    // follow in plain order, digits before letters.
    QTest::newRow("suited first, reversed; offsuit after, sorted")
        << "A2s,A5s,AKo,A9o,AKs" << "- | [AKs,A5s,A2s,A9o,AKo]";
    QTest::newRow("a text sorts before its longer forms") << "A2s+,A2s" << "- | [A2s+,A2s]";
    QTest::newRow("blanks go, inside items too") << " 22 +, A2s +,K Qo " << "[22+] | [A2s+] | [KQo]";
    // The tab stays in front of QQ, so that item is neither a pair nor a hand with a known high
    // card, and it is dropped.
    QTest::newRow("only the blank goes") << "AKs,\tQQ" << "- | [AKs]";
    // An empty item counts as a pair, as pair_data() also expects. Entry 0 is then a valid list
    // whose texts join to nothing, hence "[]" and not "-".
    QTest::newRow("trailing comma gives an empty pair item") << "A9s+," << "[] | [A9s+]";
    QTest::newRow("a real pair replaces the empty item") << "44+,A9s+," << "[44+] | [A9s+]";
    QTest::newRow("every pair stays, in the text's order") << "TT,22,55" << "[TT,22,55]";
    QTest::newRow("a gapped pair range") << "88+,66,ATs+,KQs,AJo+"
                                         << "[88+,66] | [ATs+,AJo+] | [KQs]";
    QTest::newRow("empty items beside real pairs go") << ",99+,,44" << "[99+,44]";
    // Entry 0 is for pairs, 1 for ace high, 2 for king high and so on down: jack high is entry 4
    // and three high entry 12. Nothing is added after the last filled entry.
    QTest::newRow("rows between stay empty")
        << "J9s,32s" << "- | - | - | - | [J9s] | - | - | - | - | - | - | - | [32s]";
    // 25o goes as well, since no entry exists for a high card of 2.
    QTest::newRow("an item of no known high card is dropped") << "A5s,25o,x5s" << "- | [A5s]";
    QTest::newRow("only a pair") << "77+" << "[77+]";
}

void TestUtilMethods::prepareData()
{
    QFETCH(QString, range);
    QFETCH(QString, grouped);
    QCOMPARE(describe(UtilMethods::prepareData(rangeRows({range}))), grouped);
}

void TestUtilMethods::prepareDataUsesOnlyTheFirstRow()
{
    // Had the second row been read, QQ would fill entry 0 and KQo entry 2.
    QCOMPARE(describe(UtilMethods::prepareData(rangeRows({"AKs", "QQ,KQo"}), QStringLiteral("ignored"))),
             QStringLiteral("- | [AKs]"));
}

void TestUtilMethods::prepareDataRefusesAnswersWithoutRange_data()
{
    QTest::addColumn<RangeRows>("rows");
    QTest::newRow("no row") << RangeRows{};
    // The second row has a usable range, but an empty first row is enough to refuse the answer.
    QTest::newRow("empty range") << rangeRows({"", "AKs"});
    QTest::newRow("no range column") << RangeRows{{{QStringLiteral("percentage"), QStringLiteral("5%")}}};
}

void TestUtilMethods::prepareDataRefusesAnswersWithoutRange()
{
    QFETCH(RangeRows, rows);
    QCOMPARE(UtilMethods::prepareData(rows), std::nullopt);
}

void TestUtilMethods::pair_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("isPair");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("one character") << "A" << false;
    QTest::newRow("pair") << "AA" << true;
    QTest::newRow("pair and more") << "22+" << true;
    QTest::newRow("suited") << "A2s" << false;
}

void TestUtilMethods::pair()
{
    QFETCH(QString, item);
    QFETCH(bool, isPair);
    QCOMPARE(UtilMethods::pair(item), isPair);
}

void TestUtilMethods::convertToMMSS_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0 << "00:00";
    QTest::newRow("65") << 65.0 << "01:05";
    QTest::newRow("600") << 600.0 << "10:00";
    QTest::newRow("hours dropped") << 3600.0 << "00:00";
    // 3725 seconds are 1 h 2 min 5 s; the hour is left out.
    QTest::newRow("3725") << 3725.0 << "02:05";
    // Rounding would give 01:00 here.
    QTest::newRow("fraction cut") << 59.9 << "00:59";
}

void TestUtilMethods::convertToMMSS()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(UtilMethods::convertToMMSS(seconds), text);
}

void TestUtilMethods::doubleDigitFormat_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("7") << 7.0 << "07";
    QTest::newRow("10") << 10.0 << "10";
    QTest::newRow("7.9") << 7.9 << "07";
    QTest::newRow("0") << 0.0 << "00";
    QTest::newRow("123") << 123.0 << "123";
    // -1 becomes 2^32 - 1, and 2^32 + 5 in the next row becomes 5, which is then padded to two
    // digits.
    QTest::newRow("-1 wraps as unsigned") << -1.0 << "4294967295";
    QTest::newRow("2^32 + 5 wraps") << 4294967301.0 << "05";
}

void TestUtilMethods::doubleDigitFormat()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(UtilMethods::doubleDigitFormat(value), text);
}

void TestUtilMethods::randomRangeStaysWithinWholeBounds()
{
    // Both bounds belong to the range. If 0 and 1 are equally likely, 1000 draws practically
    // cannot miss one of them.
    QSet<double> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(UtilMethods::randomRange(0, 1));
    QCOMPARE(seen, (QSet<double>{0, 1}));

    for (int i = 0; i < 100; ++i)
        QCOMPARE(UtilMethods::randomRange(5, 5), 5.0);

    seen.clear();
    for (int i = 0; i < 2000; ++i) {
        const double n = UtilMethods::randomRange(2, 10);
        QCOMPARE(n, std::floor(n));
        seen.insert(n);
    }
    // 2 to 10 with both ends is nine whole numbers; leaving out the upper bound would give eight.
    QCOMPARE(seen.size(), 9);
    QCOMPARE(*std::min_element(seen.cbegin(), seen.cend()), 2.0);
    QCOMPARE(*std::max_element(seen.cbegin(), seen.cend()), 10.0);
}

void TestUtilMethods::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("10") << 10.0 << "10";
    QTest::newRow("12.5") << 12.5 << "12.5";
    QTest::newRow("16.666") << 16.666 << "16.666";
    QTest::newRow("7.3") << 7.3 << "7.3";
    QTest::newRow("0") << 0.0 << "0";
    QTest::newRow("-0") << -0.0 << "0";
    // Qt's default number format would write 1e+06.
    QTest::newRow("no exponent") << 1e6 << "1000000";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("reads back exactly, not rounded") << 0.1 + 0.2 << "0.30000000000000004";
}

void TestUtilMethods::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(UtilMethods::numberText(value), text);
}

void TestUtilMethods::roundedStackText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Halves go up, towards the larger number, so -0.25 gives -0.2 and not -0.3. A whole result
    // has no ".0".
    QTest::newRow("9.95 up") << 9.95 << "10";
    QTest::newRow("-0.25 up") << -0.25 << "-0.2";
    QTest::newRow("-0.45 up") << -0.45 << "-0.4";
    QTest::newRow("7.35 up") << 7.35 << "7.4";
    QTest::newRow("9.75 up") << 9.75 << "9.8";
    QTest::newRow("9.625 down") << 9.625 << "9.6";
    QTest::newRow("12.83328") << 12.83328 << "12.8";
    QTest::newRow("whole") << 12.0 << "12";
    QTest::newRow("near zero from below") << -0.04 << "0";
    QTest::newRow("summed tenths") << 10 - 0.1 - 0.1 - 0.1 << "9.7";
    // In decimals this is 0.65, but the binary result lies slightly below it, and rounding that
    // value directly would give 0.6.
    QTest::newRow("a half that binary sums leave just below") << 1.4 - 0.25 - 0.25 - 0.25 << "0.7";
}

void TestUtilMethods::roundedStackText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(UtilMethods::roundedStackText(value), text);
}

QTEST_GUILESS_MAIN(TestUtilMethods)
#include "tst_utilmethods.moc"
