// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>

#include <QTest>
#include <QTranslator>

#include "core/TQStrings.h"

// These tests pin the wording of texts that depend on a count, a selection or a delay. Data
// functions supply the boundary cases, and the matching tests compare the English result, which is
// what the functions return while no translator is installed. The last pair works differently: its
// rows hold callables instead of finished texts, because each text has to be produced twice, once
// in English and once with the German translation loaded. A new text that varies with its input
// needs a row there too.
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
    void everyTextSpeaksGerman_data();
    void everyTextSpeaksGerman();
};

void tst_TQStrings::undoNamesByCount_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("adding");
    QTest::addColumn<QString>("renaming");
    // Zero shares the singular wording with one; the number appears from two on.
    QTest::newRow("none") << 0 << "Add Item"
                          << "Rename Condition";
    QTest::newRow("one") << 1 << "Add Item"
                         << "Rename Condition";
    // The plural for renaming changes the verb as well, from Rename to Renamed, so it cannot be
    // formed by inserting a number into the singular.
    QTest::newRow("two") << 2 << "Add 2 Items"
                         << "Renamed 2 Conditions";
    // The number appears without a thousands separator: 1000, not 1,000.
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
    // An empty selection still gets a title, with a neutral word in place of a name or count.
    QTest::newRow("empty") << QStringList{} << "Delete Selection"
                           << "Delete Selection";
    QTest::newRow("one") << QStringList{QStringLiteral("Mail")} << "Delete Mail"
                         << "Delete Mail";
    // A name that itself holds a placeholder is shown as it is.
    QTest::newRow("one with placeholder") << QStringList{QStringLiteral("50% %1 off")} << "Delete 50% %1 off"
                                          << "Delete 50% %1 off";
    // From two names on, the names vanish and the count takes their place. This is the one row
    // where the two functions differ, as each has its own noun.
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

// Walks the inspector's texts through no, one and two selected names. One name is used literally,
// while two or more give a count or a general phrase.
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
    QCOMPARE(TQStrings::itemsInspectorExplanationTextForRepresentedObjects(
                 {QStringLiteral("A"), QStringLiteral("B")}),
             QStringLiteral("Selected items will start only if all of the checked conditions allow:"));
    QCOMPARE(TQStrings::itemsInspectorMissingTextForRepresentedObjects({QStringLiteral("Mail")}),
             std::optional<QString>(QStringLiteral("Mail was either deleted or moved!")));
    // The missing text exists for exactly one name. With none or several the result is an empty
    // optional, not an empty string, so callers must check it before use.
    QVERIFY(!TQStrings::itemsInspectorMissingTextForRepresentedObjects({}).has_value());
    QVERIFY(
        !TQStrings::itemsInspectorMissingTextForRepresentedObjects({QStringLiteral("A"), QStringLiteral("B")})
             .has_value());
}

// Each flag tells whether one selected item is missing. The title becomes Delete when the list has
// entries and all of them are missing.
void tst_TQStrings::importDeleteButtonTitle_data() {
    QTest::addColumn<QList<bool>>("missing");
    QTest::addColumn<QString>("title");
    // A plain test that all flags are true would succeed on an empty list and give Delete, so the
    // empty selection needs its own handling.
    QTest::newRow("empty") << QList<bool>{} << "Import";
    // A single present item is enough to keep Import, even when the missing ones are in the
    // majority.
    QTest::newRow("two missing one present") << QList<bool>{true, true, false} << "Import";
    QTest::newRow("two missing") << QList<bool>{true, true} << "Delete";
    QTest::newRow("one present") << QList<bool>{false} << "Import";
}

void tst_TQStrings::importDeleteButtonTitle() {
    QFETCH(QList<bool>, missing);
    QFETCH(QString, title);
    QCOMPARE(TQStrings::importDeleteButtonTitleForSystemItems(missing), title);
}

// The delay is shown in one unit, chosen by size: seconds below 60, minutes below 3600, hours from
// there on. The division drops the remainder, so the text can name less time than the value holds.
// The rows sit on both sides of each change of unit and of each change from singular to plural.
void tst_TQStrings::delayText_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "Immediately";
    QTest::newRow("1") << qint64(1) << "After 1 second";
    QTest::newRow("2") << qint64(2) << "After 2 seconds";
    QTest::newRow("59") << qint64(59) << "After 59 seconds";
    // A negative value falls into the range below 60 and is printed as it is, with the plural
    // noun.
    QTest::newRow("negative") << qint64(-5) << "After -5 seconds";
    QTest::newRow("60") << qint64(60) << "After 1 minute";
    // 119 / 60 is 1, so 59 seconds go unmentioned and the noun stays singular.
    QTest::newRow("119") << qint64(119) << "After 1 minute";
    QTest::newRow("120") << qint64(120) << "After 2 minutes";
    // 150 / 60 is 2; rounding to the nearest minute would have given 3.
    QTest::newRow("150") << qint64(150) << "After 2 minutes";
    // The last value before hours: 3599 / 60 is 59. Rounding up would show 60 minutes here.
    QTest::newRow("3599") << qint64(3599) << "After 59 minutes";
    QTest::newRow("3600") << qint64(3600) << "After 1 hour";
    QTest::newRow("7199") << qint64(7199) << "After 1 hour";
    QTest::newRow("7200") << qint64(7200) << "After 2 hours";
    // Hours are the largest unit, so the biggest value gives 2562047788015215 hours. That is far
    // beyond 32 bits, so a narrowing conversion on the way would show up.
    QTest::newRow("largest")
        << std::numeric_limits<qint64>::max()
        << QStringLiteral("After %1 hours").arg(std::numeric_limits<qint64>::max() / 3600);
}

void tst_TQStrings::delayText() {
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(TQStrings::preferencesInitialAutoDelayStringForValue(seconds), text);
}

// The function names say option and command, but the texts name the keys as Alt and Super.
void tst_TQStrings::modifierKeyNamesAreTheKeyLabels() {
    QCOMPARE(TQStrings::hotkeyDataControlDisplayName(), QStringLiteral("Ctrl key"));
    QCOMPARE(TQStrings::hotkeyDataOptionDisplayName(), QStringLiteral("Alt key"));
    QCOMPARE(TQStrings::hotkeyDataShiftDisplayName(), QStringLiteral("Shift key"));
    QCOMPARE(TQStrings::hotkeyDataCommandDisplayName(), QStringLiteral("Super key"));
}

namespace {

using Text = std::function<QString()>;

} // namespace

// QTest stores column values as Qt meta types, so the function type must be declared before
// addColumn<Text>() can use it. The macro specialises a Qt template and has to stand at global
// scope, which is why the unnamed namespace is closed first.
Q_DECLARE_METATYPE(Text)

// Each text built from a count or a selection, in the cases that choose a different sentence, must
// come out in German: a text passed to tr() through a variable never reaches the translation.
void tst_TQStrings::everyTextSpeaksGerman_data() {
    QTest::addColumn<Text>("text");
    // Adds two rows for a function that takes a count, for example AddingItems(1) and
    // AddingItems(3), to reach both the singular and the plural text. The lambda captures by value
    // because it runs after this function has returned.
    const auto addCounted = [](const char* name, QString (*function)(qsizetype)) {
        for (const int count : {1, 3})
            QTest::addRow("%s(%d)", name, count) << Text([=] { return function(count); });
    };
    // No name, one name and two names: the three cases in which the title functions choose a
    // different sentence.
    const QList<QStringList> selections{
        {}, {QStringLiteral("Mail")}, {QStringLiteral("Mail"), QStringLiteral("Notes")}};
    // Adds one row for each selection. The outer lambda may refer to selections, as it is used
    // only in this function, but the stored one copies names because the list is gone by the time
    // the row runs.
    const auto addSelected = [&](const char* name, QString (*function)(const QStringList&)) {
        for (const QStringList& names : selections)
            QTest::addRow("%s(%lld names)", name, qlonglong(names.size()))
                << Text([=] { return function(names); });
    };
    addCounted("AddingItems", &TQStrings::undoActionNameForAddingItems);
    addCounted("DeletingItems", &TQStrings::undoActionNameForDeletingItems);
    addCounted("ReorderingItems", &TQStrings::undoActionNameForReorderingItems);
    addCounted("MovingItemsToSystemPreferences", &TQStrings::undoActionNameForMovingItemsToSystemPreferences);
    addCounted("ChangingStartupModeForItems", &TQStrings::undoActionNameForChangingStartupModeForItems);
    addCounted("ChangingConditionsForItems", &TQStrings::undoActionNameForChangingConditionsForItems);
    addCounted("MovingIgnoredItemsToApplicationGroup",
               &TQStrings::undoActionNameForMovingIgnoredItemsToApplicationGroup);
    addCounted("AddingIgnoredItems", &TQStrings::undoActionNameForAddingIgnoredItems);
    addCounted("DeletingIgnoredItems", &TQStrings::undoActionNameForDeletingIgnoredItems);
    addCounted("MovingApplicationItemsToIgnoreGroup",
               &TQStrings::undoActionNameForMovingApplicationItemsToIgnoreGroup);
    addCounted("ImportingSystemItems", &TQStrings::undoActionNameForImportingSystemItems);
    addCounted("AddingSystemItemsToIgnoredGroup",
               &TQStrings::undoActionNameForAddingSystemItemsToIgnoredGroup);
    addCounted("AddingConditions", &TQStrings::undoActionNameForAddingConditions);
    addCounted("DeletingConditions", &TQStrings::undoActionNameForDeletingConditions);
    addCounted("ReorderingConditions", &TQStrings::undoActionNameForReorderingConditions);
    addCounted("RenamingConditions", &TQStrings::undoActionNameForRenamingConditions);
    addCounted("AddingSchedules", &TQStrings::undoActionNameForAddingSchedules);
    addCounted("DeletingSchedules", &TQStrings::undoActionNameForDeletingSchedules);
    addCounted("ChangingDelayForItems", &TQStrings::undoActionNameForChangingDelayForItems);
    addCounted("ChangingWaitsForItems", &TQStrings::undoActionNameForChangingWaitsForItems);
    addSelected("contextMenuTitleForDeletingApplicationItems",
                &TQStrings::contextMenuTitleForDeletingApplicationItems);
    addSelected("contextMenuTitleForMovingApplicationItemsToIgnored",
                &TQStrings::contextMenuTitleForMovingApplicationItemsToIgnored);
    addSelected("contextMenuTitleForMovingApplicationItemsToSystem",
                &TQStrings::contextMenuTitleForMovingApplicationItemsToSystem);
    addSelected("contextMenuTitleForDeletingStartupConditions",
                &TQStrings::contextMenuTitleForDeletingStartupConditions);
    addSelected("contextMenuTitleForDeletingSystemItems", &TQStrings::contextMenuTitleForDeletingSystemItems);
    addSelected("contextMenuTitleForImportingSystemItems",
                &TQStrings::contextMenuTitleForImportingSystemItems);
    addSelected("contextMenuTitleForIgnoringSystemItems", &TQStrings::contextMenuTitleForIgnoringSystemItems);
    addSelected("preferencesContextMenuTitleForMovingItemsToApplication",
                &TQStrings::preferencesContextMenuTitleForMovingItemsToApplication);
    addSelected("preferencesContextMenuTitleForDeletingSelection",
                &TQStrings::preferencesContextMenuTitleForDeletingSelection);
    // Uses two names on purpose: with one, the title is that name itself, which is the same in
    // both languages and would fail the comparison.
    QTest::newRow("inspector title") << Text([] {
        return TQStrings::itemsInspectorWindowTitleForRepresentedObjects(
            {QStringLiteral("A"), QStringLiteral("B")});
    });
    // 120 seconds reaches the plural minutes text, After 2 minutes.
    QTest::newRow("delay in minutes")
        << Text([] { return TQStrings::preferencesInitialAutoDelayStringForValue(120); });
}

void tst_TQStrings::everyTextSpeaksGerman() {
    QFETCH(Text, text);
    // Must be produced before the translator is installed, as it is the reference for the
    // comparison below.
    const QString english = text();
    QTranslator german;
    // The translation comes from the Qt resources, so the test program has to be built with the
    // compiled German file inside.
    QVERIFY(german.load(QStringLiteral(":/i18n/dawnly_de.qm")));
    QCoreApplication::installTranslator(&german);
    const QString translated = text();
    // Removed before the checks, because a failing check leaves the function at once and the next
    // row needs untranslated English again.
    QCoreApplication::removeTranslator(&german);
    // An untranslated text comes back unchanged, so equality means that the lookup found nothing.
    // A row whose German wording equals the English cannot be added here.
    QVERIFY2(translated != english, qPrintable(english));
    // No sample name holds a percent sign, so one in the result is a placeholder that the
    // translated sentence left unfilled.
    QVERIFY2(!translated.contains(QLatin1Char('%')), qPrintable(translated));
}

// Creates a QCoreApplication without a GUI; installing a translator needs the application object.
QTEST_GUILESS_MAIN(tst_TQStrings)
#include "tst_TQStrings.moc"
