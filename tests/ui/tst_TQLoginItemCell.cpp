// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "ui/cells/LoginItemCellData.h"
#include "ui/cells/TQLoginItemCell.h"

namespace {

// Every letter is 10 wide in a tag, a marker "+n" is 20 wide, tags are 4 apart.
double textWidth(const QString& text) {
    // Makes widths independent of fonts: "abc" is 30, "defg" 40 and "schedule" 80.
    return 10.0 * text.size();
}

// The text is ignored, so "+1" and "+2" take the same room and the expected positions can be
// worked out by hand.
double markerWidth(const QString&) {
    return 20.0;
}

// "text@left+width", a marker marked with a star.
QStringList describe(const QList<LoginItemCellData>& tags) {
    // Turns the tags into short strings, so that a failing comparison prints the whole layout.
    // Whole numbers print without decimals: a marker "+1" at 178 with width 20 becomes
    // "*+1@178+20".
    QStringList result;
    for (const LoginItemCellData& tag : tags) {
        result.append(QStringLiteral("%1%2@%3+%4")
                          .arg(tag.isMarker ? QStringLiteral("*") : QString(), tag.text)
                          .arg(tag.left)
                          .arg(tag.width));
    }
    return result;
}

} // namespace

// Checks the layout as plain arithmetic: the data rows give conditions and a right edge, and the
// test compares the resulting tags with strings worked out by hand.
class tst_TQLoginItemCell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tagsAreLaidOutWithinTheRow_data();
    void tagsAreLaidOutWithinTheRow();
};

// The rows start at 100 with gaps of 4, both fixed in the test function; only the conditions and
// the right edge vary. A tag keeps a gap free after itself, while a marker may end exactly at the
// right edge.
void tst_TQLoginItemCell::tagsAreLaidOutWithinTheRow_data() {
    QTest::addColumn<QStringList>("conditions");
    QTest::addColumn<double>("right");
    QTest::addColumn<QStringList>("expected");
    const QStringList three{QStringLiteral("abc"), QStringLiteral("defg"), QStringLiteral("hij")};
    QTest::newRow("no conditions") << QStringList() << 100.0 << QStringList();
    // 30 + 4 + 40 + 4 + 30 + 4 = 112 from 100.
    QTest::newRow("everything fits") << three << 212.0
                                     << QStringList{QStringLiteral("abc@100+30"),
                                                    QStringLiteral("defg@134+40"),
                                                    QStringLiteral("hij@178+30")};
    // The third tag starts at 178 and must leave 4 before 204, so 22 of its 30 remain.
    QTest::newRow("the last narrowed")
        << three << 204.0
        << QStringList{QStringLiteral("abc@100+30"), QStringLiteral("defg@134+40"),
                       QStringLiteral("hij@178+22")};
    // 202 - 4 - 178 = 20, just the marker's width, which is the narrowest a tag may get.
    QTest::newRow("narrowed to exactly the marker's width stays")
        << three << 202.0
        << QStringList{QStringLiteral("abc@100+30"), QStringLiteral("defg@134+40"),
                       QStringLiteral("hij@178+20")};
    // Now 18 would remain, less than the marker's 20, so the tag goes and the marker takes its
    // place, ending at 198.
    QTest::newRow("the last dropped gives +1")
        << three << 200.0
        << QStringList{QStringLiteral("abc@100+30"), QStringLiteral("defg@134+40"),
                       QStringLiteral("*+1@178+20")};
    // The second tag would have 154 - 4 - 134 = 16 and is dropped with the third. The marker ends
    // exactly at 154.
    QTest::newRow("the last two dropped give +2")
        << three << 154.0 << QStringList{QStringLiteral("abc@100+30"), QStringLiteral("*+2@134+20")};
    // After a whole first tag the marker would end at 154, past 150. It moves left to 130, and the
    // tag gives up 4 to keep the gap.
    QTest::newRow("the first narrowed beside the marker")
        << three << 150.0 << QStringList{QStringLiteral("abc@100+26"), QStringLiteral("*+2@130+20")};
    // The tag would have 118 - 4 - 100 = 14. The marker is set against the right edge, so it
    // starts at 98, left of the row's start.
    QTest::newRow("a single tag too wide becomes the marker")
        << QStringList{QStringLiteral("schedule")} << 118.0 << QStringList{QStringLiteral("*+1@98+20")};
    QTest::newRow("a single tag narrowed while it is wider than the marker")
        << QStringList{QStringLiteral("schedule")} << 130.0 << QStringList{QStringLiteral("schedule@100+26")};
    // The marker takes 140 to 160; the first tag gets what is left before the gap, 140 - 4 - 100 =
    // 36.
    QTest::newRow("the first tag narrowed when nothing else fits")
        << QStringList{QStringLiteral("schedule"), QStringLiteral("x")} << 160.0
        << QStringList{QStringLiteral("schedule@100+36"), QStringLiteral("*+1@140+20")};
}

void tst_TQLoginItemCell::tagsAreLaidOutWithinTheRow() {
    QFETCH(QStringList, conditions);
    QFETCH(double, right);
    QFETCH(QStringList, expected);
    const QList<LoginItemCellData> tags =
        TQLoginItemCell::dataFromConditions(conditions, 100, right, 4, textWidth, markerWidth);
    QCOMPARE(describe(tags), expected);
    // These rules hold for each data row, whatever its expected strings say. The small tolerance
    // absorbs rounding in the sums of doubles.
    for (const LoginItemCellData& tag : tags) {
        // Only a lone marker in a row too narrow for it may reach left of its start.
        QVERIFY2(tag.left + tag.width <= right + 1e-9, qPrintable(tag.text));
        QVERIFY(tag.width > 0);
    }
}

// Runs without a GUI application and so without a display. That is enough because the widths come
// from the two functions above and not from fonts.
QTEST_GUILESS_MAIN(tst_TQLoginItemCell)
#include "tst_TQLoginItemCell.moc"
