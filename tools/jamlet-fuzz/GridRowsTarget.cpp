/*
 * Groups each input into rows with UtilMethods::prepareData(), checks their shape with
 * rowProblem(), then repeats this for a range written from random hands. Only an empty text may be
 * refused. The written range must meet a stricter rule: its items and those of the rows, both
 * sorted, have to be equal, so none may be lost, added or doubled.
 */
#include "GridRowsTarget.h"

#include "Mutator.h"
#include "RandomHands.h"
#include "RangeNotation.h"
#include "utils/UtilMethods.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

std::optional<QVariantList> grouped(const QString &text)
{
    return UtilMethods::prepareData({{{QStringLiteral("range"), text}}});
}

// What is wrong with the rows, or nothing.
std::string rowProblem(const QVariantList &rows)
{
    const QStringList &order = UtilMethods::calSort();
    if (rows.size() > order.size())
        return "more rows than the grid has";
    // Empty rows may stand only as gaps before a filled one.
    if (!rows.isEmpty() && !rows.last().isValid())
        return "the rows end on an empty one";
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows[i].isValid())
            continue;
        const QStringList items = rows[i].toStringList();
        // The type is checked as well because toStringList() also turns a plain string into a list
        // of one item.
        if (rows[i].typeId() != QMetaType::QStringList || items.isEmpty())
            return "row " + std::to_string(i) + " is neither empty nor a list of items";
        // An empty item (a trailing comma) stands in for the pairs only alone.
        if (items.size() > 1 && items.contains(QString()))
            return "row " + std::to_string(i) + " holds an empty item beside others";
        for (const QString &item : items) {
            if (item.isEmpty() && i != 0)
                return "row " + std::to_string(i) + " holds an empty item";
            // Row 0 takes the pairs; each later row takes items that start with its own entry in
            // the order.
            const bool fits = i == 0 ? UtilMethods::pair(item) : item.startsWith(order[i]);
            if (!fits)
                return "row " + std::to_string(i) + " holds " + item.toStdString();
        }
    }
    return {};
}

// Gaps add nothing here, since an invalid variant converts to an empty list. Sorting removes the
// order that grouping gave the items.
QStringList itemsOf(const QVariantList &rows)
{
    QStringList items;
    for (const QVariant &row : rows)
        items += row.toStringList();
    items.sort();
    return items;
}

}  // namespace

std::vector<std::string> GridRowsTarget::corpus() const
{
    return {"22+,A2s+,K9s+,Q9s+,J9s+,T9s,98s,A8o+,KTo+,QJo", "66+,A7s+,ATo+", "AA", "22+", "KQs, KQo",
            "AA,55,32s,32o", "  22+ , A2s+ "};
}

std::vector<std::string> GridRowsTarget::words() const
{
    return {",", " ", "+", "s", "o", "A", "K", "3", "2", "AA", "22+", "A2s+", "KTo+", "32s", "notrequired"};
}

FuzzTarget::Outcome GridRowsTarget::run(const std::string &input, Mutator &mutator)
{
    Outcome outcome;
    const QString text = QString::fromUtf8(input.data(), qsizetype(input.size()));
    if (const std::optional<QVariantList> rows = grouped(text)) {
        outcome.failure = rowProblem(*rows);
        outcome.accepted = true;
        if (text.isEmpty() && outcome.failure.empty())
            outcome.failure = "an empty text was grouped";
    } else if (!text.isEmpty()) {
        outcome.failure = "a text was refused";
    }
    if (!outcome.failure.empty())
        return outcome;

    // A range as the database stores it shows every one of its items.
    const std::string written = engine::RangeNotation::format(randomHands(mutator.random()));
    // The random set can be empty, and an empty text has no items to compare.
    if (written.empty())
        return outcome;
    const QString range = QString::fromStdString(written);
    // A refusal becomes an empty list of rows, which then fails the comparison below because at
    // least one item is expected.
    const QVariantList rows = grouped(range).value_or(QVariantList());
    QStringList expected = range.split(QLatin1Char(','));
    expected.sort();
    if (const std::string problem = rowProblem(rows); !problem.empty())
        outcome.failure = "grouping " + written + ": " + problem;
    else if (itemsOf(rows) != expected)
        outcome.failure = "grouping " + written + " shows " + itemsOf(rows).join(',').toStdString();
    return outcome;
}
