/*
 * Pins the exact English texts that TQStrings builds for undo names, menu and window titles,
 * buttons, delays and modifier keys. The functions are called directly with a count, a list of
 * names or flags, or a number of seconds. The tables concentrate on the values where the wording
 * changes: none, one and several, or the edges between seconds, minutes and hours. A change of
 * wording in TQStrings has to be made here as well.
 */
#include "core/TQStrings.h"

#include <QTest>

class tst_TQStrings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void undoNamesByCount_data();
    void undoNamesByCount();
    void titlesBySelection_data();
    void titlesBySelection();
    void inspectorTexts();
    void importDeleteButtonTitle_data();
    void importDeleteButtonTitle();
    void delayText_data();
    void delayText();
    void modifierKeyNamesAreTheKeyLabels();
};

void tst_TQStrings::undoNamesByCount_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("adding");
    QTest::addColumn<QString>("renaming");
    // A count of 0 reads like 1, in the singular and without a number. From 2 on the number
    // appears, and the renaming text also changes from Rename to Renamed.
    QTest::newRow("none") << 0 << "Add Item"
                          << "Rename Condition";
    QTest::newRow("one") << 1 << "Add Item"
                         << "Rename Condition";
    QTest::newRow("two") << 2 << "Add 2 Items"
                         << "Renamed 2 Conditions";
    QTest::newRow("many") << 1000 << "Add 1000 Items"
                          << "Renamed 1000 Conditions";
}

void tst_TQStrings::undoNamesByCount() {
    QFETCH(int, count);
    QFETCH(QString, adding);
    QFETCH(QString, renaming);
    QCOMPARE(TQStrings::undoActionNameForAddingItems(count), adding);
    QCOMPARE(TQStrings::undoActionNameForRenamingConditions(count), renaming);
}

void tst_TQStrings::titlesBySelection_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("deleting");
    QTest::addColumn<QString>("deletingConditions");
    // Three cases: an empty list gets a neutral title, a single name is shown itself, and from two
    // names on only their number is shown. Items and conditions differ in that last case alone.
    QTest::newRow("empty") << QStringList{} << "Delete Selection"
                           << "Delete Selection";
    QTest::newRow("one") << QStringList{QStringLiteral("Mail")} << "Delete Mail"
                         << "Delete Mail";
    // A name that itself holds a placeholder is shown as it is.
    QTest::newRow("one with placeholder") << QStringList{QStringLiteral("50% %1 off")} << "Delete 50% %1 off"
                                          << "Delete 50% %1 off";
    QTest::newRow("two") << QStringList{QStringLiteral("Mail"), QStringLiteral("Notes")} << "Delete 2 Items"
                         << "Delete 2 Conditions";
}

void tst_TQStrings::titlesBySelection() {
    QFETCH(QStringList, names);
    QFETCH(QString, deleting);
    QFETCH(QString, deletingConditions);
    QCOMPARE(TQStrings::contextMenuTitleForDeletingApplicationItems(names), deleting);
    QCOMPARE(TQStrings::contextMenuTitleForDeletingStartupConditions(names), deletingConditions);
}

void tst_TQStrings::inspectorTexts() {
    QCOMPARE(TQStrings::itemsInspectorWindowTitleForRepresentedObjects({}),
             QStringLiteral("No Item Selected"));
    QCOMPARE(TQStrings::itemsInspectorWindowTitleForRepresentedObjects({QStringLiteral("Mail")}),
             QStringLiteral("Mail"));
    QCOMPARE(
        TQStrings::itemsInspectorWindowTitleForRepresentedObjects({QStringLiteral("A"), QStringLiteral("B")}),
        QStringLiteral("2 Items"));
    QCOMPARE(TQStrings::itemsInspectorExplanationTextForRepresentedObjects({QStringLiteral("Mail")}),
             QStringLiteral("Mail will start only if all of the checked conditions allow:"));
    // With several objects the names are dropped for a general subject, whereas the window title
    // above gives their number.
    QCOMPARE(TQStrings::itemsInspectorExplanationTextForRepresentedObjects(
                 {QStringLiteral("A"), QStringLiteral("B")}),
             QStringLiteral("Selected items will start only if all of the checked conditions allow:"));
    QCOMPARE(TQStrings::itemsInspectorMissingTextForRepresentedObjects({QStringLiteral("Mail")}),
             std::optional<QString>(QStringLiteral("Mail was either deleted or moved!")));
    // The missing text exists for exactly one object. No text is an empty optional rather than an
    // empty string, so a caller can tell that there is nothing to show.
    QVERIFY(!TQStrings::itemsInspectorMissingTextForRepresentedObjects({}).has_value());
    QVERIFY(
        !TQStrings::itemsInspectorMissingTextForRepresentedObjects({QStringLiteral("A"), QStringLiteral("B")})
             .has_value());
}

void tst_TQStrings::importDeleteButtonTitle_data() {
    QTest::addColumn<QList<bool>>("missing");
    QTest::addColumn<QString>("title");
    // Delete needs at least one entry and all of them missing. A bare check that all are missing
    // would hold for an empty list too, so this row guards that case.
    QTest::newRow("empty") << QList<bool>{} << "Import";
    // A single item that is still present is enough to keep Import.
    QTest::newRow("two missing one present") << QList<bool>{true, true, false} << "Import";
    QTest::newRow("two missing") << QList<bool>{true, true} << "Delete";
    QTest::newRow("one present") << QList<bool>{false} << "Import";
}

void tst_TQStrings::importDeleteButtonTitle() {
    QFETCH(QList<bool>, missing);
    QFETCH(QString, title);
    QCOMPARE(TQStrings::importDeleteButtonTitleForSystemItems(missing), title);
}

void tst_TQStrings::delayText_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    // Delays are shown in the largest unit that fits and rounded down: below 60 in seconds, below
    // 3600 in minutes, then in hours. 119 / 60 gives 1 and so the singular, 150 / 60 gives 2, and
    // 7199 / 3600 is still 1 hour.
    QTest::newRow("0") << qint64(0) << "Immediately";
    QTest::newRow("1") << qint64(1) << "After 1 second";
    QTest::newRow("2") << qint64(2) << "After 2 seconds";
    QTest::newRow("59") << qint64(59) << "After 59 seconds";
    // Anything below 60 other than 0 and 1 takes the plural seconds form, so a negative value
    // passes through unchanged instead of becoming Immediately.
    QTest::newRow("negative") << qint64(-5) << "After -5 seconds";
    QTest::newRow("60") << qint64(60) << "After 1 minute";
    QTest::newRow("119") << qint64(119) << "After 1 minute";
    QTest::newRow("120") << qint64(120) << "After 2 minutes";
    QTest::newRow("150") << qint64(150) << "After 2 minutes";
    QTest::newRow("3599") << qint64(3599) << "After 59 minutes";
    QTest::newRow("3600") << qint64(3600) << "After 1 hour";
    QTest::newRow("7199") << qint64(7199) << "After 1 hour";
    QTest::newRow("7200") << qint64(7200) << "After 2 hours";
    // The quotient is 2562047788015215, far beyond 32 bits, so this row fails if the value is
    // narrowed to int on the way.
    QTest::newRow("largest")
        << std::numeric_limits<qint64>::max()
        << QStringLiteral("After %1 hours").arg(std::numeric_limits<qint64>::max() / 3600);
}

void tst_TQStrings::delayText() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(TQStrings::preferencesInitialAutoDelayStringForValue(seconds), text);
}

void tst_TQStrings::modifierKeyNamesAreTheKeyLabels() {
    QCOMPARE(TQStrings::hotkeyDataControlDisplayName(), QStringLiteral("Ctrl key"));
    // The function names say Option and Command, but the texts shown must be Alt and Super.
    QCOMPARE(TQStrings::hotkeyDataOptionDisplayName(), QStringLiteral("Alt key"));
    QCOMPARE(TQStrings::hotkeyDataShiftDisplayName(), QStringLiteral("Shift key"));
    QCOMPARE(TQStrings::hotkeyDataCommandDisplayName(), QStringLiteral("Super key"));
}

QTEST_GUILESS_MAIN(tst_TQStrings)
#include "tst_TQStrings.moc"
