// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/TQTerminalText.h"

// These tests check the conversion of text into a form in which control characters appear as
// visible escapes, so that a name cannot steer the terminal it is printed on. A table covers
// single cases, one sweep covers the first 256 code points, and a last test applies the conversion
// to its own output.
class tst_TQTerminalText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsControlCharacters_data();
    void showsControlCharacters();
    void everyControlCharacterIsShown();
    void showingTwiceChangesNothing();
};

void tst_TQTerminalText::showsControlCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Hello World"
                           << "Hello World";
    QTest::newRow("empty") << ""
                           << "";
    // A raw line break would let one name pass for two lines of a listing; shown as an escape it
    // stays on one.
    QTest::newRow("line break") << "real\n  2  sudo  shown"
                                << "real\\n  2  sudo  shown";
    QTest::newRow("tab") << "a\tb"
                         << "a\\tb";
    QTest::newRow("clear screen") << "\x1b[2J\x1b[Hgone"
                                  << "\\e[2J\\e[Hgone";
    QTest::newRow("carriage return") << "ok\rfake"
                                     << "ok\\rfake";
    QTest::newRow("bell and backspace") << "\a\b"
                                        << "\\a\\b";
    // Built from a QChar because a string literal converted to QString would end at the NUL.
    QTest::newRow("nul") << QString(QChar(0)) + QStringLiteral("x") << "\\x00x";
    QTest::newRow("unnamed C0") << "\x01\x1f"
                                << "\\x01\\x1f";
    QTest::newRow("delete") << "a\x7f"
                            << "a\\x7f";
    QTest::newRow("C1 control sequence introducer") << QStringLiteral("a\u009b2J") << "a\\x9b2J";
    // A backslash is not doubled. This keeps a second conversion harmless, but it also means that
    // a typed backslash and n looks the same as a converted line break.
    QTest::newRow("backslash stays") << "C:\\n"
                                     << "C:\\n";
    QTest::newRow("letters beyond ASCII") << QStringLiteral("Grüße ✓ 日本") << QStringLiteral("Grüße ✓ 日本");
    QTest::newRow("no-break space stays") << QStringLiteral("a\u00a0b") << QStringLiteral("a\u00a0b");
}

void tst_TQTerminalText::showsControlCharacters() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(TQTerminalText::visible(text), shown);
}

// Whatever the name holds, what reaches the terminal has no character that moves the cursor or starts a
// sequence.
void tst_TQTerminalText::everyControlCharacterIsShown() {
    QString all;
    for (char16_t c = 0; c < 0x100; ++c)
        all += QChar(c);
    const QString shown = TQTerminalText::visible(all);
    for (const QChar c : shown) {
        const char16_t u = c.unicode();
        // Printable ranges are 0x20 to 0x7e and from 0xa0 on; delete and the C1 range between them
        // must be gone.
        QVERIFY2(u >= 0x20 && (u < 0x7f || u > 0x9f), qPrintable(QString::number(u, 16)));
    }
    QVERIFY(shown.contains(QLatin1String("\\x00\\x01")));
    QVERIFY(shown.contains(QLatin1String("\\x7f\\x80")));
    // Checks the upper edge: 0x9f is escaped, while its neighbour 0xa0 stays as it is.
    QVERIFY(shown.contains(QStringLiteral("\\x9f\u00a0")));
}

// The command line's last check on a line may meet a name it already showed.
void tst_TQTerminalText::showingTwiceChangesNothing() {
    const QString once = TQTerminalText::visible(QStringLiteral("a\nb\x1b[2J\\t\u0085"));
    QCOMPARE(once, QStringLiteral("a\\nb\\e[2J\\t\\x85"));
    QCOMPARE(TQTerminalText::visible(once), once);
}

// The conversion needs no application object or event loop.
QTEST_APPLESS_MAIN(tst_TQTerminalText)
#include "tst_TQTerminalText.moc"
