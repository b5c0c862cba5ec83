/*
 * Types an input byte by byte into a NumericEntry in a shown window, closes it, and checks both
 * the text it held and the sums made from that text. The constructor builds the QML once, and
 * run() reuses the same window and entry for each input, opening the entry before the typing and
 * closing it after. The text is read just before closing and compared with what the closed signal
 * carries. Only a text that passes goes on to sumProblem(), which holds ChipArithmetic's results
 * against floating-point ones.
 */
#include "DigitEntryTarget.h"

#include "Mutator.h"
#include "utils/ChipArithmetic.h"
#include "view/components/NumericEntry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

// Percentages of the big blind, kept as text because anteChips() takes them so.
const QStringList kAntes{QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("12.5"), QStringLiteral("16.666"),
                         QStringLiteral("25")};

// Bytes below a space stand for the keys a keyboard has besides characters.
void typeByte(QQuickWindow *window, unsigned char byte)
{
    // The remainder picks one of the seven keys: 0x01 is Delete, 0x06 is Return, and 0x07 wraps
    // round to Backspace.
    static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                   Qt::Key_Home,      Qt::Key_End,    Qt::Key_Return};
    if (byte < 0x20) {
        QTest::keyClick(window, keys[byte % std::size(keys)]);
        return;
    }
    // Latin-1 turns each byte into exactly one character, so bytes from 0x80 up are typed too
    // instead of being broken UTF-8.
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(&byte), 1);
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, text, Qt::NoModifier);
}

std::string sumProblem(qint64 stack, qint64 size, const QString &ante)
{
    const qint64 tenths = ChipArithmetic::bigBlindTenths(stack, size);
    // A quotient by zero has no value, so the result is fixed: 0 when the stack is zero too,
    // otherwise -1.
    if (size == 0) {
        if (tenths != (stack == 0 ? 0 : -1))
            return "a zero big blind gives " + std::to_string(tenths);
    } else {
        // Half a tenth either way is allowed: 100 / 30 is 33.33 tenths, so 33 passes and 34 does
        // not. Starting with 10.0L keeps the division from being done in integers.
        const long double exact = 10.0L * stack / size;
        if (tenths < exact - 0.5L - 1e-9L || tenths > exact + 0.5L + 1e-9L)
            return std::to_string(stack) + " / " + std::to_string(size) + " gives " + std::to_string(tenths) +
                " tenths";
    }
    const qint64 chips = ChipArithmetic::anteChips(size, ante);
    // The extra hundredth absorbs floating-point error. An ante of 12.5 on 100 chips is 12.5, and
    // both 12 and 13 pass.
    const long double share = size * ante.toDouble() / 100.0L;
    if (chips < share - 0.51L || chips > share + 0.51L)
        return "the ante " + ante.toStdString() + " of " + std::to_string(size) + " gives " + std::to_string(chips);
    return {};
}

}  // namespace

DigitEntryTarget::DigitEntryTarget() : m_engine(std::make_unique<QQmlEngine>()), m_window(std::make_unique<QQuickWindow>())
{
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(m_engine.get());
    component.setData("import QtQuick\nimport Jamlet\nItem { NumericEntry { objectName: \"entry\" } }",
                      QUrl(QStringLiteral("qrc:/DigitEntryFuzz.qml")));
    m_root.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!m_root)
        qFatal("the digit entry cannot be built: %s", qPrintable(component.errorString()));
    m_window->resize(360, 200);
    m_root->setSize(QSizeF(360, 200));
    // This sets only the visual parent; m_root still owns the item.
    m_root->setParentItem(m_window->contentItem());
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qFatal("the digit entry's window was not shown");
    // The entry belongs to the tree under m_root, so this pointer must not be deleted and is valid
    // only as long as that tree.
    m_entry = m_root->findChild<NumericEntry *>(QStringLiteral("entry"));
    if (!m_entry || !m_entry->input())
        qFatal("the digit entry has no input");
}

DigitEntryTarget::~DigitEntryTarget()
{
    // The items go before the window that shows them and the engine that made them.
    m_root.reset();
}

std::vector<std::string> DigitEntryTarget::corpus() const
{
    // The split literal ends the escape: \x takes every hex digit that follows, so "\x013" would
    // be a single character. The fifth seed has thirteen digits, one more than the entry may hold.
    return {"1500", "100", "999999999999", "0", "0000000000001", "12\x01" "3", "25000\x06"};
}

std::vector<std::string> DigitEntryTarget::words() const
{
    return {"0", "9", "00", "99999", "\x01", "\x02", "\x04", "\x06", ".", "-", "e9", "1e12", " "};
}

FuzzTarget::Outcome DigitEntryTarget::run(const std::string &input, Mutator &mutator)
{
    Outcome outcome;
    static const QRegularExpression heldDigits(
        QStringLiteral("^[0-9]{0,%1}$").arg(NumericEntry::kMaximumDigits));
    QString closedWith;
    bool closed = false;
    // The lambda writes to locals of this call, so the connection has to be cut before run()
    // returns.
    const auto watch = QObject::connect(m_entry, &NumericEntry::closed, [&](const QString &text) {
        closed = true;
        closedWith = text;
    });
    m_entry->open(m_root.get());
    for (const char byte : input) {
        // Once a key has closed the entry, the rest of the input is left untyped.
        if (!m_entry->isOpen())
            break;
        typeByte(m_window.get(), static_cast<unsigned char>(byte));
    }
    const QString held = m_entry->text();
    m_entry->close();
    QObject::disconnect(watch);

    if (!closed)
        outcome.failure = "the entry did not report its text when it closed";
    else if (closedWith != held)
        outcome.failure = "the entry reported other text than it held";
    else if (!heldDigits.match(held).hasMatch())
        outcome.failure = "the entry holds \"" + held.toStdString() + "\"";
    if (!outcome.failure.empty())
        return outcome;
    outcome.accepted = !held.isEmpty();

    const qint64 chips = ChipArithmetic::chipsOf(held);
    if (chips != (held.isEmpty() ? 0 : held.toLongLong()))
        return {outcome.accepted, "\"" + held.toStdString() + "\" is read as " + std::to_string(chips) + " chips"};
    // The other field holds a number of any length up to the same bound.
    const qint64 other = ChipArithmetic::chipsOf(held.left(mutator.between(0, int(held.size()))));
    const QString &ante = kAntes[mutator.between(0, int(kAntes.size()) - 1)];
    outcome.failure = sumProblem(chips, other, ante);
    // Swapping the numbers tests small quotients and a zero on either side. With "1500" cut to
    // "15", the first call expects 1000 tenths and this one 0.
    if (outcome.failure.empty())
        outcome.failure = sumProblem(other, chips, ante);
    return outcome;
}
