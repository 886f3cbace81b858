// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemModelTester>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "TQModelTestStore.h"
#include "TQQueuedAlertRunner.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQStrings.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "engine/TQItemsNotifications.h"
#include "engine/TQPasteboardData.h"
#include "engine/TQSystemWideTexts.h"
#include "model/DBLoginItem.h"
#include "model/TQDatabaseProvider.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowsTestFixture.h"
#include "system/TQReAddedEntries.h"
#include "system/TQSystemItemsProvider.h"
#include "ui/cells/TQBackgroundColorTableView.h"
#include "ui/cells/TQItemRoles.h"
#include "ui/systemitems/TQSystemItemsEmptyViewController.h"
#include "ui/systemitems/TQSystemItemsListModel.h"
#include "ui/systemitems/TQSystemItemsViewController.h"
#include "ui/systemitems/TQSystemItemsWindowController.h"

namespace {

using TQEngineTestFiles::autostartFolder;

// Returns the full path, so that a test can read the file again later. Writing the same name a
// second time plays a program that puts its own entry back.
QString writeEntry(const QString& name, const QByteArray& body) {
    const QString path = autostartFolder() + QLatin1Char('/') + name;
    TQTestFiles::writeFile(path, body);
    return path;
}

// Takes the first folder of a list separated by colons: "/a:/b" gives "/a/autostart". The variable
// has to name a folder made for the tests, because cleanup() removes the result with all its
// contents.
QString systemFolder() {
    return qEnvironmentVariable("XDG_CONFIG_DIRS").section(QLatin1Char(':'), 0, 0) +
           QStringLiteral("/autostart");
}

// Each entry made here runs the same program, true. That matters wherever entries are compared by
// what they start: two of these count as started twice, so a test that needs different programs
// writes its own text.
QByteArray application(const QByteArray& name) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n";
}

// The rows as the user reads them, group titles in brackets.
QStringList rowsOf(const TQSystemItemsListModel* model) {
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row).data(TQItemRoles::Text).toString();
        // The brackets keep a title apart from an entry that happens to have the same text.
        rows.append(model->isGroupRow(row) ? QStringLiteral("[%1]").arg(text) : text);
    }
    return rows;
}

// A group without a list gives no names, the same as an empty one.
QStringList itemNames(const std::shared_ptr<TQLoginItemsController>& group) {
    return TQModelTestStore::names(group->items().value_or(QList<DBLoginItem*>()));
}

} // namespace

// Most tests follow one path: write entries into the autostart folder, read them through the
// handler, let the notification bring the report to the panel, then act on the panel and look at
// the rows, the stored items and the files. A few hand a report to the panel directly, where only
// the list or its buttons matter. init() and cleanup() run around each row of data.
class tst_TQSystemItemsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void groupTitlesOnlyWhenBothSectionsHaveRows_data();
    void groupTitlesOnlyWhenBothSectionsHaveRows();
    void buttonsFollowTheSelection_data();
    void buttonsFollowTheSelection();
    void importStoresTheItemAndHidesTheEntry();
    void ignoreMovesTheEntryToTheIgnoredGroup();
    void anInvalidEntryIsNeverImportedButCanBeIgnored();
    void onlyNewEntriesCanBeDragged();
    void deleteKeyAsksAndHidesTheEntry();
    void systemWideEntriesAreTakenOverOrExplained();
    void anEntryInsideASandboxCanBeImported();
    void anEntryItsProgramKeepsWritingBackIsCounted();

private:
    // Reads the real autostart folder and hands the report to the panel, as the application does.
    void readAutostartList();
    // Replaces the selection by the rows with these names.
    void select(const QStringList& names);
    // Clicks Import, says yes and waits for the list to be read again.
    void confirmImport();
    // Goes through m_panel, so it may be used only between init() and cleanup().
    TQSystemItemsViewController* list() { return m_panel->itemsViewController(); }

    TQWindowsTestFixture m_fixture;
    // Made anew for each row of data and released in cleanup() while the fixture is still up, not
    // left to the destructor of the test class.
    std::unique_ptr<TQSystemItemsWindowController> m_panel;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Only its address matters: it is what the observer is registered under and what cleanup()
    // uses to remove it.
    QObject m_observer;
};

void tst_TQSystemItemsWindow::init() {
    QDir(autostartFolder()).removeRecursively();
    // The counts of entries that came back are kept in a file. Left over from an earlier run, they
    // would make a count start above 0.
    QFile::remove(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Dawnly/") +
                  TQReAddedEntries::FileName);
    QVERIFY(QDir().mkpath(autostartFolder()));
    // Dawnly's own entry points at its installed desktop file, so the list never offers it.
    QVERIFY(TQEngineTestFiles::installDawnlyEntry());
    // The windows of the fixture are not needed here, since the panel is made by the test itself.
    m_fixture.setUp({.windows = false});
    m_panel = std::make_unique<TQSystemItemsWindowController>();
    // Attached before the first report, so each change of the rows in the test is checked for
    // consistent signals.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        list()->itemsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Passes on the two lists that the handler holds at the time of the notification, with an
    // error that says nothing went wrong. The function uses m_panel through this, so it must not
    // be called once the panel is gone.
    tq::notificationCenter()->addObserver(
        &m_observer, TQItemsNotifications::ApplicationItemsDidChange, nullptr, [this](const TQNotification&) {
            m_panel->itemsHandlerItemsRequireAttention(m_fixture.handler(),
                                                       m_fixture.handler()->itemsRequiringUserAttention(),
                                                       m_fixture.handler()->ignoredItems(), TQError());
        });
}

// Taken down from the outside in. The observer goes first because its function uses the panel,
// then the tester because it watches the panel's model, then the panel, and the fixture with the
// handler last.
void tst_TQSystemItemsWindow::cleanup() {
    // The system's entries are written by a single test, but they would show up in the lists of
    // all later ones.
    QDir(systemFolder()).removeRecursively();
    tq::notificationCenter()->removeObserver(&m_observer);
    m_tester.reset();
    m_panel.reset();
    m_fixture.tearDown();
}

// Returns only when the reading is done and the events it posted have been handled, so the rows
// can be compared right afterwards.
void tst_TQSystemItemsWindow::readAutostartList() {
    QVERIFY(m_fixture.handler()->startReadingSystemItems(false));
    m_fixture.handler()->waitUntilOperationsAreFinished();
    // Waiting for the handler does not by itself deliver events queued for this thread. Without
    // this step the panel could still show the list from before.
    QCoreApplication::processEvents();
}

// The answer is queued before the click, since the question is asked while the click is handled.
// The caller selects the rows beforehand.
void tst_TQSystemItemsWindow::confirmImport() {
    m_fixture.runner()->enqueue(0);
    QTest::mouseClick(list()->importDeleteButton(), Qt::LeftButton);
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCoreApplication::processEvents();
}

void tst_TQSystemItemsWindow::select(const QStringList& names) {
    TQSystemItemsListModel* model = list()->itemsModel();
    QItemSelectionModel* selection = list()->tableView()->selectionModel();
    // Select adds to what is there, so the rows of an earlier call would otherwise stay selected.
    selection->clearSelection();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Titles are passed over, so a name equal to a title cannot select the title. A name
        // without a row is simply not found, which the count at the end shows.
        if (!model->isGroupRow(row) && names.contains(model->index(row).data(TQItemRoles::Text).toString()))
            selection->select(model->index(row), QItemSelectionModel::Select);
    }
    // selectedItems() leaves out a row of the desktop itself, as the test of the system's entries
    // shows. Rows outside the first two sections are therefore selected there by index and not
    // through this function.
    QCOMPARE(list()->selectedItems().size(), names.size());
}

// The two titles do not follow the same rule. New entries get theirs only when ignored ones are
// listed too, while ignored entries get theirs even when they stand alone, so that they are not
// taken for new ones.
void tst_TQSystemItemsWindow::groupTitlesOnlyWhenBothSectionsHaveRows_data() {
    QTest::addColumn<QStringList>("newNames");
    QTest::addColumn<QStringList>("ignoredNames");
    QTest::addColumn<QStringList>("rows");
    const QString newTitle = QStringLiteral("[%1]").arg(TQStrings::systemItemsViewNewItemsListHeader());
    const QString ignoredTitle =
        QStringLiteral("[%1]").arg(TQStrings::systemItemsViewIgnoredItemsListHeader());
    QTest::newRow("only new entries")
        << QStringList{QStringLiteral("Notes"), QStringLiteral("Mail")} << QStringList()
        << QStringList{QStringLiteral("Notes"), QStringLiteral("Mail")};
    // The title is expected here although there is no other section.
    QTest::newRow("only ignored entries") << QStringList() << QStringList{QStringLiteral("Chat")}
                                          << QStringList{ignoredTitle, QStringLiteral("Chat")};
    QTest::newRow("both") << QStringList{QStringLiteral("Notes")} << QStringList{QStringLiteral("Chat")}
                          << QStringList{newTitle, QStringLiteral("Notes"), ignoredTitle,
                                         QStringLiteral("Chat")};
    // No rows at all is the case in which the panel has to change to its empty view.
    QTest::newRow("none") << QStringList() << QStringList() << QStringList();
}

void tst_TQSystemItemsWindow::groupTitlesOnlyWhenBothSectionsHaveRows() {
    QFETCH(QStringList, newNames);
    QFETCH(QStringList, ignoredNames);
    QFETCH(QStringList, rows);
    // Writes a real file for each name, so the entries have a path that exists and are not shown
    // as missing.
    const auto items = [](const QStringList& names) {
        QList<TQSystemItem> result;
        for (const QString& name : names)
            result.append(TQSystemItem(
                nullptr, writeEntry(name + QStringLiteral(".desktop"), application(name.toUtf8())), name));
        return result;
    };
    // A first report with entries, so the last one must switch the content back when it has none.
    m_panel->itemsHandlerItemsRequireAttention(nullptr, items({QStringLiteral("Old")}), std::nullopt,
                                               TQError());
    m_panel->itemsHandlerItemsRequireAttention(nullptr, items(newNames), items(ignoredNames), TQError());
    // The rows are compared at once, because the report is handed over by a direct call and
    // nothing is left to wait for.
    QCOMPARE(rowsOf(list()->itemsModel()), rows);
    if (rows.isEmpty()) {
        // The report with Old had put the list on show, so this can hold only if the panel changed
        // back.
        QCOMPARE(m_panel->activeViewController(), m_panel->emptyViewController());
        // The empty view says why it is empty.
        const auto* title = m_panel->emptyViewController()->view()->findChild<QLabel*>(
            QStringLiteral("systemItemsEmptyTitle"));
        QVERIFY(title && title->font().bold());
        QCOMPARE(title->text(), QStringLiteral("Nothing to Decide"));
    } else
        QCOMPARE(m_panel->activeViewController(), list());
    // Group titles are never selected, not even by Select All.
    list()->tableView()->selectAll();
    // With one new and one ignored entry the list has four rows, but only two of them count.
    QCOMPARE(list()->selectedItems().size(), newNames.size() + ignoredNames.size());
}

// Import needs a selection. Ignore needs at least one entry among the selected that is not ignored
// yet. The title of the first button changes only when none of the selected entries can be
// imported.
void tst_TQSystemItemsWindow::buttonsFollowTheSelection_data() {
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<bool>("canImport");
    QTest::addColumn<QString>("importTitle");
    QTest::addColumn<bool>("canIgnore");
    QTest::addColumn<bool>("canDelete");
    // One flag for each entry, true for one whose file is missing. These two lists give the two
    // titles that the rows below choose from.
    const QString import = TQStrings::importDeleteButtonTitleForSystemItems({false});
    const QString remove = TQStrings::importDeleteButtonTitleForSystemItems({true});
    QTest::newRow("nothing") << QStringList() << false << import << false << false;
    QTest::newRow("one new") << QStringList{QStringLiteral("Notes")} << true << import << true << true;
    // What is ignored already cannot be ignored again, but it can still be imported or deleted.
    QTest::newRow("one ignored") << QStringList{QStringLiteral("Chat")} << true << import << false << true;
    // One new entry is enough to allow Ignore for the whole selection.
    QTest::newRow("new and ignored") << QStringList{QStringLiteral("Notes"), QStringLiteral("Chat")} << true
                                     << import << true << true;
    QTest::newRow("only missing") << QStringList{QStringLiteral("Gone")} << true << remove << true << true;
    // One entry that can be imported is enough to keep the import title, even with a missing one
    // beside it.
    QTest::newRow("missing and present")
        << QStringList{QStringLiteral("Gone"), QStringLiteral("Notes")} << true << import << true << true;
    // An entry without a path is treated like a missing one: it can be removed or ignored, but
    // there is nothing to import.
    QTest::newRow("not a valid application")
        << QStringList{QStringLiteral("Broken")} << true << remove << true << true;
}

void tst_TQSystemItemsWindow::buttonsFollowTheSelection() {
    QFETCH(QStringList, selection);
    QFETCH(bool, canImport);
    QFETCH(QString, importTitle);
    QFETCH(bool, canIgnore);
    QFETCH(bool, canDelete);
    const auto entry = [](const QString& name, const QString& path) {
        return TQSystemItem(nullptr, path, name);
    };
    // A file that went away after the list was read, and an entry that is no valid application (no path).
    const QList<TQSystemItem> newItems{
        entry(QStringLiteral("Notes"), writeEntry(QStringLiteral("notes.desktop"), application("Notes"))),
        entry(QStringLiteral("Gone"), autostartFolder() + QStringLiteral("/gone.desktop")),
        entry(QStringLiteral("Broken"), QString())};
    const QList<TQSystemItem> ignored{
        entry(QStringLiteral("Chat"), writeEntry(QStringLiteral("chat.desktop"), application("Chat")))};
    // The report goes straight to the panel, because a real reading would not list Gone, whose
    // file was not written.
    m_panel->itemsHandlerItemsRequireAttention(nullptr, newItems, ignored, TQError());

    select(selection);
    QCOMPARE(list()->importDeleteButton()->isEnabled(), canImport);
    QCOMPARE(list()->importDeleteButton()->text(), importTitle);
    QCOMPARE(list()->ignoreButton()->isEnabled(), canIgnore);
    QCOMPARE(list()->contextDeleteMenuItem()->isEnabled(), canDelete);
    // The menu titles are made from the selected names, so they are compared for the empty
    // selection too.
    QCOMPARE(list()->contextImportMenuItem()->text(),
             TQStrings::contextMenuTitleForImportingSystemItems(selection));
    QCOMPARE(list()->contextIgnoreMenuItem()->text(),
             TQStrings::contextMenuTitleForIgnoringSystemItems(selection));
}

void tst_TQSystemItemsWindow::importStoresTheItemAndHidesTheEntry() {
    // The comment line and the key of a vendor are there to be lost: code that wrote the entry
    // anew from the values it knows would drop them.
    const QByteArray body =
        "# kept as it is\n[Desktop Entry]\nType=Application\nName=Notes\nComment=Takes notes\n"
        "Exec=true --quiet\nX-Vendor-Setting=5\n";
    const QString entry = writeEntry(QStringLiteral("notes.desktop"), body);
    // A second entry that is not selected, to show that the import takes only what was chosen.
    writeEntry(QStringLiteral("mail.desktop"), application("Mail"));
    readAutostartList();
    select({QStringLiteral("Notes")});
    m_fixture.runner()->enqueue(0);
    QTest::mouseClick(list()->importDeleteButton(), Qt::LeftButton);
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCoreApplication::processEvents();

    // One question for the import, and none for hiding the entry.
    QCOMPARE(m_fixture.runner()->asked.size(), 1);
    const auto applications = tq::modelController()->applicationGroupController();
    QCOMPARE(itemNames(applications), QStringList{QStringLiteral("Notes")});
    // The item points at the entry itself and not at a copy. That is why the file has to stay
    // where it is, with its contents.
    QCOMPARE(applications->items()->first()->fullPath(), entry);
    // The session no longer starts it; every line of the entry is still there.
    const QByteArray written = TQTestFiles::readFile(entry);
    QVERIFY(written.contains("Hidden=true"));
    // The text ends with a line break, so the last piece is empty, and an empty piece is found in
    // any text. It does no harm to the check.
    for (const QByteArray& line : body.split('\n'))
        QVERIFY2(written.contains(line), line.constData());
    // The hidden entry leaves the list. Mail is now the only section and so has no title above it.
    QTRY_COMPARE(rowsOf(list()->itemsModel()), QStringList{QStringLiteral("Mail")});
}

void tst_TQSystemItemsWindow::ignoreMovesTheEntryToTheIgnoredGroup() {
    writeEntry(QStringLiteral("notes.desktop"), application("Notes"));
    writeEntry(QStringLiteral("mail.desktop"), application("Mail"));
    readAutostartList();
    select({QStringLiteral("Mail")});
    // A cancelled confirmation changes nothing.
    m_fixture.runner()->enqueue(1);
    QTest::mouseClick(list()->ignoreButton(), Qt::LeftButton);
    // Two rows mean two entries without titles, so nothing has gone to the ignored section.
    QCOMPARE(rowsOf(list()->itemsModel()).size(), 2);

    m_fixture.runner()->enqueue(0);
    QTest::mouseClick(list()->ignoreButton(), Qt::LeftButton);
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCoreApplication::processEvents();
    // With one entry in each section both titles appear, and the list grows from two rows to four.
    QTRY_COMPARE(rowsOf(list()->itemsModel()),
                 (QStringList{QStringLiteral("[%1]").arg(TQStrings::systemItemsViewNewItemsListHeader()),
                              QStringLiteral("Notes"),
                              QStringLiteral("[%1]").arg(TQStrings::systemItemsViewIgnoredItemsListHeader()),
                              QStringLiteral("Mail")}));
    const auto ignored = tq::modelController()->ignoreGroupController();
    QCOMPARE(itemNames(ignored), QStringList{QStringLiteral("Mail")});
    // Ignoring is kept in Dawnly's own group. The file is not marked as hidden, so the session
    // goes on starting the entry.
    QVERIFY(!TQTestFiles::readFile(autostartFolder() + QStringLiteral("/mail.desktop")).contains("Hidden"));
}

// Three entries are read, of which only Notes can become an item. Importing all of them must take
// Notes and leave the others, which can then be ignored together.
void tst_TQSystemItemsWindow::anInvalidEntryIsNeverImportedButCanBeIgnored() {
    writeEntry(QStringLiteral("notes.desktop"), application("Notes"));
    // application() already wrote an Exec line, so this makes a second one in the same group. A
    // key given twice makes the entry invalid.
    writeEntry(QStringLiteral("broken.desktop"), application("Broken") + "Exec=false\n");
    // A link whose target does not exist: the name is in the folder, but there is nothing to read
    // behind it.
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/target"),
                        autostartFolder() + QStringLiteral("/dangling.desktop")));
    readAutostartList();
    // Both bad entries are listed and not dropped silently, so the user can decide about them.
    QCOMPARE(list()->itemsModel()->rowCount(), 3);
    // Each invalid row says why it cannot be taken over.
    for (int row = 0; row < 3; ++row) {
        const QModelIndex index = list()->itemsModel()->index(row);
        if (index.data(TQItemRoles::Text).toString() != QStringLiteral("Notes"))
            QVERIFY2(
                index.data(TQItemRoles::Details).toString().contains(QStringLiteral("Cannot be imported")),
                qPrintable(index.data(TQItemRoles::Details).toString()));
    }
    list()->tableView()->selectAll();
    m_fixture.runner()->enqueue(0);
    // Called directly and not by a click, with all three rows selected, so the method itself has
    // to sort out which of them can be imported.
    list()->importSelectedItemsToDawnly();
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCoreApplication::processEvents();
    // One bad entry never blocks the others, and none becomes an item without a path.
    const auto applications = tq::modelController()->applicationGroupController();
    QCOMPARE(itemNames(applications), QStringList{QStringLiteral("Notes")});
    // One question for the whole selection, not one for each entry.
    QCOMPARE(m_fixture.runner()->asked.size(), 1);

    // Notes has left the list, and the two bad entries are still waiting for a decision.
    QTRY_COMPARE(list()->itemsModel()->rowCount(), 2);
    list()->tableView()->selectAll();
    QCOMPARE(list()->selectedItems().size(), 2);
    QVERIFY(list()->ignoreButton()->isEnabled());
    m_fixture.runner()->enqueue(0);
    // This takes the same path as the Ignore button, which was found enabled just before.
    list()->handleSelectedItemsBySystem();
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCoreApplication::processEvents();
    // An empty list of open entries shows that both were accepted as ignored, even the one whose
    // file cannot be read. A list without a value counts as empty.
    QTRY_VERIFY(m_fixture.handler()->itemsRequiringUserAttention().value_or(QList<TQSystemItem>()).isEmpty());
    const QList<DBLoginItem*> stored = applications->items().value_or(QList<DBLoginItem*>());
    // Goes through whatever the application group holds after both steps, so a bad entry stored
    // late would be noticed too.
    for (const DBLoginItem* item : stored)
        QVERIFY(!item->fullPath().isEmpty());
}

// The panel gets its report directly. One new and one ignored section give two titles, which the
// row numbers below have to count.
void tst_TQSystemItemsWindow::onlyNewEntriesCanBeDragged() {
    const QList<TQSystemItem> newItems{
        TQSystemItem(nullptr, writeEntry(QStringLiteral("notes.desktop"), application("Notes")),
                     QStringLiteral("Notes")),
        TQSystemItem(nullptr, writeEntry(QStringLiteral("mail.desktop"), application("Mail")),
                     QStringLiteral("Mail"))};
    const QList<TQSystemItem> ignored{TQSystemItem(
        nullptr, writeEntry(QStringLiteral("chat.desktop"), application("Chat")), QStringLiteral("Chat"))};
    m_panel->itemsHandlerItemsRequireAttention(nullptr, newItems, ignored, TQError());
    TQSystemItemsListModel* model = list()->itemsModel();
    // Rows: New Items, Notes, Mail, Ignored Items, Chat.
    std::unique_ptr<QMimeData> refused(model->mimeData({model->index(2), model->index(4)}));
    // Notes was not asked for here: row 2 is Mail, which could be dragged alone. A single ignored
    // entry in the selection refuses the whole drag, so no part of it goes along unnoticed.
    QVERIFY(!refused);
    // The rows are given in reverse. The data still has Notes first, since the order comes from
    // the list and not from the order of selecting.
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(2), model->index(1)}));
    QVERIFY(data);
    // This is the only format, so a target that takes files or text finds nothing for it in the
    // data.
    QCOMPARE(data->formats(), QStringList{TQPasteboardData::SystemItemsType});
    const QList<TQSystemItem> dragged = TQPasteboardData::systemItems(data.get()).value();
    QCOMPARE(dragged.size(), 2);
    QCOMPARE(dragged.at(0).displayName(), QStringLiteral("Notes"));
    QCOMPARE(dragged.at(1).fullPath(), newItems.at(1).fullPath());
    // Row 0 is the title of the new entries.
    QVERIFY(!(model->flags(model->index(0)) & Qt::ItemIsSelectable));
}

void tst_TQSystemItemsWindow::deleteKeyAsksAndHidesTheEntry() {
    const QString entry = writeEntry(QStringLiteral("notes.desktop"), application("Notes"));
    readAutostartList();
    m_panel->showWindow();
    // A key reaches the table the way a user's would only when its window is active, so this is
    // waited for before the focus is set.
    QVERIFY(QTest::qWaitForWindowActive(m_panel->window()));
    select({QStringLiteral("Notes")});
    list()->tableView()->setFocus();
    m_fixture.runner()->enqueue(0);
    // The answer is already queued. The key has to lead to the same question that the menu's
    // delete command asks.
    QTest::keyClick(list()->tableView(), Qt::Key_Delete);
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCoreApplication::processEvents();
    QCOMPARE(m_fixture.runner()->asked.size(), 1);
    // Deleting does not remove the file. The entry stays in its folder and is only marked, which
    // keeps the session from starting it.
    QVERIFY(TQTestFiles::readFile(entry).contains("Hidden=true"));
    // The only entry is gone, so the panel changes to its empty view.
    QTRY_COMPARE(m_panel->activeViewController(), m_panel->emptyViewController());
    const auto applications = tq::modelController()->applicationGroupController();
    // This is the difference from an import: the entry is hidden, but no item takes its place.
    QVERIFY(itemNames(applications).isEmpty());
}

// The system's entries are listed under their own title: the one the session starts can be taken over
// (a hidden user entry of its name, nothing written beside the system file), the desktop's own says why not.
void tst_TQSystemItemsWindow::systemWideEntriesAreTakenOverOrExplained() {
    // The extra key marks this entry as a part of the desktop, which is the reason the list gives
    // for not offering it.
    const QByteArray part =
        "[Desktop Entry]\nType=Application\nName=Part\nExec=false\nX-GNOME-AutoRestart=true\n";
    // It starts the same program as again.desktop but with another argument, 5 instead of 1. The
    // two are still reported as the same program.
    const QByteArray plain = "[Desktop Entry]\nType=Application\nName=Plain\nExec=sleep 5\n";
    QVERIFY(TQTestFiles::writeFile(systemFolder() + QStringLiteral("/part.desktop"), part));
    QVERIFY(TQTestFiles::writeFile(systemFolder() + QStringLiteral("/plain.desktop"), plain));
    writeEntry(QStringLiteral("mail.desktop"), application("Mail"));
    // The same program as the system's entry: started twice, by the session and then by Dawnly.
    writeEntry(QStringLiteral("again.desktop"),
               "[Desktop Entry]\nType=Application\nName=Again\nExec=sleep 1\n");
    readAutostartList();
    TQSystemItemsListModel* model = list()->itemsModel();
    // The new entries have no title even though another section follows. Theirs depends on ignored
    // entries, and there are none here.
    QCOMPARE(rowsOf(model), (QStringList{QStringLiteral("Again"), QStringLiteral("Mail"),
                                         QStringLiteral("[System-wide Entries]"), QStringLiteral("Part"),
                                         QStringLiteral("Plain")}));
    // The title is row 2, so Part is row 3 and Plain is row 4. The rest of the test uses these
    // numbers.
    QVERIFY(model->isSystemWideRow(3) && model->isSystemWideRow(4) && !model->isIgnoredRow(3));
    QCOMPARE(model->index(3).data(TQItemRoles::Details).toString(),
             QStringLiteral("Part of the desktop (X-GNOME-AutoRestart)"));
    QCOMPARE(model->index(0).data(TQItemRoles::Details).toString(),
             QStringLiteral("Started twice: also by autostart entry plain.desktop"));
    // The remark is made on both sides, each naming the file of the other.
    QCOMPARE(model->index(4).data(TQItemRoles::Details).toString(),
             QStringLiteral("Started twice: also by autostart entry again.desktop"));
    // Mail runs true and not sleep, so it shares its program with none of the others.
    QVERIFY(
        !model->index(1).data(TQItemRoles::Details).toString().startsWith(QLatin1String("Started twice")));
    QVERIFY(!(model->flags(model->index(4)) & Qt::ItemIsDragEnabled));

    QItemSelectionModel* selection = list()->tableView()->selectionModel();
    // Selected by index, because select() compares the number of selected items, and that stays 0
    // for this row.
    selection->select(model->index(3), QItemSelectionModel::ClearAndSelect);
    QVERIFY(!list()->importDeleteButton()->isEnabled());
    QVERIFY(!list()->ignoreButton()->isEnabled());
    // Nothing of the system's is ever deleted.
    QVERIFY(list()->selectedItems().isEmpty());

    selection->select(model->index(4), QItemSelectionModel::ClearAndSelect);
    QVERIFY(list()->importDeleteButton()->isEnabled());
    // The ignored group is meant for the user's own entries, so Ignore stays off even for a system
    // entry that can be taken over.
    QVERIFY(!list()->ignoreButton()->isEnabled());
    confirmImport();
    const auto applications = tq::modelController()->applicationGroupController();
    QCOMPARE(itemNames(applications), QStringList{QStringLiteral("Plain")});
    // The item starts the system's file itself, not the hidden entry made in the user's folder.
    QCOMPARE(applications->items()->first()->fullPath(), systemFolder() + QStringLiteral("/plain.desktop"));
    // An entry in the user's folder hides the system's entry of the same file name, so Hidden=true
    // here is enough for the session to skip both. The second key tells Dawnly's mark from an
    // entry that the user has hidden.
    const QByteArray written = TQTestFiles::readFile(autostartFolder() + QStringLiteral("/plain.desktop"));
    QVERIFY2(written.contains("Hidden=true") && written.contains("X-Dawnly-TakenOver=true"),
             written.constData());
    // Hidden files are listed too, so a backup or temporary file left beside the entries would be
    // noticed.
    QCOMPARE(QDir(systemFolder()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("part.desktop"), QStringLiteral("plain.desktop")}));
    QCOMPARE(TQTestFiles::readFile(systemFolder() + QStringLiteral("/plain.desktop")), plain);
    // Dawnly starts the system file now, and the user's entry still starts the same program.
    QTRY_COMPARE(
        model->index(4).data(Qt::ToolTipRole).toString(),
        QStringLiteral("Started twice: also by autostart entry again.desktop\nStarted by Dawnly: hidden "
                       "from the session by ") +
            autostartFolder() + QStringLiteral("/plain.desktop\n") + systemFolder() +
            QStringLiteral("/plain.desktop"));
    // Before the import this row named plain.desktop. That entry is now hidden, so the second
    // start comes from Dawnly's item and the remark names the item instead.
    QCOMPARE(model->index(0).data(TQItemRoles::Details).toString(),
             QStringLiteral("Started twice: also by Dawnly's item Plain"));
}

void tst_TQSystemItemsWindow::anEntryInsideASandboxCanBeImported() {
    // The folder has the form of a snap's own home, from which the name notes is taken for the
    // text in the list.
    const QString inside =
        QDir::homePath() + QStringLiteral("/snap/notes/current/.config/autostart/notes.desktop");
    QVERIFY(TQTestFiles::writeFile(inside, application("Notes")));
    readAutostartList();
    TQSystemItemsListModel* model = list()->itemsModel();
    // This section has its title even when it is the only one.
    QCOMPARE(rowsOf(model), (QStringList{QStringLiteral("[Inside Sandboxes]"), QStringLiteral("Notes")}));
    QCOMPARE(model->index(1).data(TQItemRoles::Details).toString(),
             QStringLiteral("Inside the snap notes, where no session looks; import it to start it at login"));
    list()->tableView()->selectionModel()->select(model->index(1), QItemSelectionModel::ClearAndSelect);
    QVERIFY(list()->importDeleteButton()->isEnabled());
    // There is nothing to ignore: the session does not start this entry in the first place.
    QVERIFY(!list()->ignoreButton()->isEnabled());
    confirmImport();
    const auto applications = tq::modelController()->applicationGroupController();
    QCOMPARE(itemNames(applications), QStringList{QStringLiteral("Notes")});
    QCOMPARE(applications->items()->first()->fullPath(), inside);
    // Unlike an entry in the session's folder, this one is left byte for byte as it was. No
    // session reads it, so it needs no mark to keep it from starting twice.
    QCOMPARE(TQTestFiles::readFile(inside), application("Notes"));
    QTRY_COMPARE(model->index(1).data(TQItemRoles::Details).toString(),
                 QStringLiteral("Started by Dawnly: Dawnly starts it through ") + inside);
    // The row stays in the list after the import, but it must not be offered a second time.
    list()->tableView()->selectionModel()->select(model->index(1), QItemSelectionModel::ClearAndSelect);
    QVERIFY(!list()->importDeleteButton()->isEnabled());
    // This folder is outside the autostart folders that init() and cleanup() remove, so the test
    // has to clear it away itself.
    QDir(QDir::homePath() + QStringLiteral("/snap")).removeRecursively();
}

// A program that writes its entry back at every start: taken over, it is hidden again at each reading and
// counted; deleted from the session's list, it is asked about again, saying how often it came back.
void tst_TQSystemItemsWindow::anEntryItsProgramKeepsWritingBackIsCounted() {
    const QString tray = writeEntry(QStringLiteral("tray.desktop"), application("Tray"));
    const QString mail = writeEntry(QStringLiteral("mail.desktop"), application("Mail"));
    readAutostartList();
    select({QStringLiteral("Tray")});
    m_fixture.runner()->enqueue(0);
    QTest::mouseClick(list()->importDeleteButton(), Qt::LeftButton);
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCoreApplication::processEvents();
    // Hiding it for the first time is the import itself and does not count as coming back, which
    // is why the loop below starts at 1.
    QVERIFY(TQTestFiles::readFile(tray).contains("Hidden=true"));
    // Each turn puts the plain entry back, without the mark, and reads again. The reading has to
    // hide it without asking and add exactly one to the count.
    for (int time = 1; time <= 3; ++time) {
        writeEntry(QStringLiteral("tray.desktop"), application("Tray"));
        readAutostartList();
        QVERIFY(TQTestFiles::readFile(tray).contains("Hidden=true"));
        QCOMPARE(TQReAddedEntries::counts().value(QStringLiteral("tray.desktop")), time);
    }
    // The number comes from the stored counts, so the text is checked with the same 3 that the
    // loop ended on.
    QCOMPARE(TQSystemWideTexts::reAddedText(TQReAddedEntries::counts().value(QStringLiteral("tray.desktop"))),
             QStringLiteral("re-added 3 times"));

    m_panel->showWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_panel->window()));
    select({QStringLiteral("Mail")});
    list()->tableView()->setFocus();
    m_fixture.runner()->enqueue(0);
    QTest::keyClick(list()->tableView(), Qt::Key_Delete);
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCoreApplication::processEvents();
    QVERIFY(TQTestFiles::readFile(mail).contains("Hidden=true"));
    // Deleting the entry is not a return either, so its count is still 0. It only goes up when the
    // program writes the entry back.
    QCOMPARE(TQReAddedEntries::counts().value(QStringLiteral("mail.desktop")), 0);
    writeEntry(QStringLiteral("mail.desktop"), application("Mail"));
    readAutostartList();
    // Unlike Tray, for which an item exists, Mail is listed again for a new decision. Tray itself
    // is hidden and does not appear.
    QCOMPARE(rowsOf(list()->itemsModel()), QStringList{QStringLiteral("Mail")});
    // It runs what the item Tray runs, too.
    QCOMPARE(list()->itemsModel()->index(0).data(TQItemRoles::Details).toString(),
             QStringLiteral("re-added once: Started twice: also by Dawnly's item Tray"));
}

// Gives the program its main(), with an application object for widgets. The moc file has to be
// included here because the class is declared in this source file.
QTEST_MAIN(tst_TQSystemItemsWindow)
#include "tst_TQSystemItemsWindow.moc"
