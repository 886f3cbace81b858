// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "store/TQUndoManager.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowsTestFixture.h"
#include "ui/addapplication/TQAddApplicationWindowController.h"
#include "ui/addapplication/TQInstalledApplicationsModel.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQActionRouter.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/main/TQLoginItemsListModel.h"
#include "ui/main/TQMainItemsEmptyView.h"
#include "ui/main/TQMainItemsViewController.h"
#include "ui/main/TQMainWindowController.h"

namespace {

// Drives the window that offers installed applications, from desktop entries written into one user
// folder and two system folders. initTestCase writes the entries once; init opens the main window
// and the add window before each test, and cleanup takes them down. The tests read the list,
// search it, and add from it by button or by drop, then wait for the handler's operations before
// they compare the stored paths. Row numbers count in the sorted list: Dateien 0, Notizen 1,
// Schreibprogramm 2, Terminal 3, Zither 4.
std::shared_ptr<TQLoginItemsController> applications() {
    return TQModelController::sharedTQModelController()->applicationGroupController();
}

QStringList storedPaths() {
    QStringList paths;
    // A missing list counts as an empty one.
    for (const DBLoginItem* item : applications()->items().value_or(QList<DBLoginItem*>()))
        paths.append(item->fullPath());
    return paths;
}

// XDG_DATA_HOME must be set before this is called, which initTestCase does not do itself: with an
// empty value the folder would be /applications.
QString userFolder() {
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications");
}

QString systemFolder() {
    return TQTestFiles::root() + QStringLiteral("/share-first/applications");
}

QString laterSystemFolder() {
    return TQTestFiles::root() + QStringLiteral("/share-second/applications");
}

// Takes the keys separated by line breaks and adds the last one. Entries that need another type or
// no group are written out in full instead.
QByteArray entry(const QByteArray& keys) {
    return "[Desktop Entry]\nType=Application\n" + keys + '\n';
}

} // namespace

// File ▸ Add Application…: the installed applications as the desktop's menus list them, found by a search,
// added where the user puts them through the same step as every other addition.
class tst_TQAddApplicationWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void listsWhatAMenuShowsByLocalisedName();
    void searchingNarrowsTheList_data();
    void searchingNarrowsTheList();
    void addingPutsTheChosenAtTheEndAsOneUndoStep();
    void draggedApplicationsLandAtTheDropPosition();
    void theEmptyWindowAndTheMenuOpenIt();

private:
    TQAddApplicationWindowController* window() {
        return m_fixture.windows()->addApplicationWindowController();
    }
    // Reads the names from the view's own model, so a search that is in force shows in the result.
    QStringList shownNames() const;
    QString path(const QString& folder, const QString& file) const {
        return folder + QLatin1Char('/') + file;
    }

    TQWindowsTestFixture m_fixture;
};

void tst_TQAddApplicationWindow::initTestCase() {
    // The localised names are read in the user's language.
    qputenv("LANGUAGE", "de");
    // The search path names the folders above "applications", in order of precedence: share-first
    // comes before share-second. It has to be set before the list is first read.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(QFileInfo(systemFolder()).path() + QLatin1Char(':') +
                                               QFileInfo(laterSystemFolder()).path()));
    // The full path of a program that exists here, for the TryExec line of the Zither entry.
    const QByteArray program = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("true")));
    QVERIFY(!program.isEmpty());
    const auto write = [](const QString& file, const QByteArray& bytes) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(TQTestFiles::writeFile(file, bytes));
    };
    write(path(userFolder(), QStringLiteral("editor.desktop")),
          entry("Name=Editor\nName[de]=Schreibprogramm\nIcon=accessories-text-editor\nExec=editor %F"));
    // The user deleted the system's calculator: its entry must not show.
    write(path(userFolder(), QStringLiteral("calculator.desktop")),
          entry("Name=Calculator\nExec=calc\nHidden=true"));
    write(path(systemFolder(), QStringLiteral("calculator.desktop")), entry("Name=Calculator\nExec=calc"));
    // The generic name has no German form, so a search for "file manager" can find the entry shown
    // as Dateien.
    write(path(systemFolder(), QStringLiteral("files.desktop")),
          entry("Name=Files\nName[de]=Dateien\nGenericName=File Manager\nExec=files"));
    // NoDisplay asks menus to leave the entry out, though it is otherwise complete.
    write(path(systemFolder(), QStringLiteral("settings-panel.desktop")),
          entry("Name=Settings Panel\nExec=panel\nNoDisplay=true"));
    // Four entries follow that must not be listed: one without Exec, one without a group header,
    // one whose TryExec program does not exist and, after the Zither entry, a link instead of an
    // application.
    write(path(systemFolder(), QStringLiteral("broken.desktop")), entry("Name=Broken\nComment=no Exec line"));
    write(path(systemFolder(), QStringLiteral("unparsable.desktop")), "Name=No group\nExec=true\n");
    write(path(systemFolder(), QStringLiteral("uninstalled.desktop")),
          entry("Name=Uninstalled\nExec=gone\nTryExec=/nonexistent/gone"));
    write(path(systemFolder(), QStringLiteral("installed.desktop")),
          entry("Name=Zither\nExec=zither\nTryExec=" + program));
    write(path(systemFolder(), QStringLiteral("link.desktop")),
          "[Desktop Entry]\nType=Link\nName=Web\nURL=x\n");
    // Lies in a subfolder, so it is found only if folders are searched in depth. It has no German
    // name and shows as Terminal.
    write(path(systemFolder(), QStringLiteral("tools/terminal.desktop")), entry("Name=Terminal\nExec=term"));
    // The content would pass as an entry; only the file's suffix keeps it out.
    write(path(systemFolder(), QStringLiteral("readme.txt")), entry("Name=Not an entry\nExec=true"));
    // Found later under ids taken already: the first ones count.
    write(path(laterSystemFolder(), QStringLiteral("editor.desktop")),
          entry("Name=Other Editor\nExec=other"));
    write(path(laterSystemFolder(), QStringLiteral("files.desktop")), entry("Name=Old Files\nExec=old"));
    // The only id in this folder that is not taken already, so it shows that the second folder is
    // read too.
    write(path(laterSystemFolder(), QStringLiteral("notes.desktop")),
          entry("Name=Notes\nName[de]=Notizen\nExec=notes"));
}

void tst_TQAddApplicationWindow::init() {
    m_fixture.setUp({});
    m_fixture.windows()->showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.windows()->mainWindowController()->window()));
    window()->showWindow();
    // The tests send keys and clicks and ask what is visible, so both windows must be on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(window()->window()));
}

void tst_TQAddApplicationWindow::cleanup() {
    // Comes before tearDown, because window() reaches the controller through the fixture's
    // windows.
    window()->orderOut();
    m_fixture.tearDown();
}

QStringList tst_TQAddApplicationWindow::shownNames() const {
    QStringList names;
    const QAbstractItemModel* model =
        const_cast<tst_TQAddApplicationWindow*>(this)->window()->applicationsList()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

void tst_TQAddApplicationWindow::listsWhatAMenuShowsByLocalisedName() {
    // Of the fifteen files written, these five remain, sorted by the name shown: Files would stand
    // elsewhere under its English name than Editor does under its German one.
    QCOMPARE(shownNames(), (QStringList{QStringLiteral("Dateien"), QStringLiteral("Notizen"),
                                        QStringLiteral("Schreibprogramm"), QStringLiteral("Terminal"),
                                        QStringLiteral("Zither")}));
    const QAbstractItemModel* model = window()->applicationsList()->model();
    // The later system folder has a files.desktop too, so the path tells which of the two was
    // kept. Row 2 does the same for the user's editor.desktop.
    QCOMPARE(model->index(0, 0).data(TQInstalledApplicationsModel::PathRole).toString(),
             path(systemFolder(), QStringLiteral("files.desktop")));
    QCOMPARE(model->index(2, 0).data(TQInstalledApplicationsModel::PathRole).toString(),
             path(userFolder(), QStringLiteral("editor.desktop")));
    QVERIFY(!model->index(2, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    // Opening the window chooses nothing, so there is nothing to add yet.
    QVERIFY(!window()->addButton()->isEnabled());
}

void tst_TQAddApplicationWindow::searchingNarrowsTheList_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("start of a name") << QStringLiteral("not") << QStringList{QStringLiteral("Notizen")};
    QTest::newRow("inside a name, any case")
        << QStringLiteral("PROG") << QStringList{QStringLiteral("Schreibprogramm")};
    QTest::newRow("generic name") << QStringLiteral("file manager") << QStringList{QStringLiteral("Dateien")};
    // Matches the middle of both "Dateien" and "Schreibprogramm", and the order of the list stays.
    QTest::newRow("several") << QStringLiteral("ei")
                             << QStringList{QStringLiteral("Dateien"), QStringLiteral("Schreibprogramm")};
    // Neither the user's hidden calculator nor the system's copy of it may turn up in a search.
    QTest::newRow("none") << QStringLiteral("calculator") << QStringList();
    QTest::newRow("cleared again") << QString()
                                   << QStringList{QStringLiteral("Dateien"), QStringLiteral("Notizen"),
                                                  QStringLiteral("Schreibprogramm"),
                                                  QStringLiteral("Terminal"), QStringLiteral("Zither")};
}

void tst_TQAddApplicationWindow::searchingNarrowsTheList() {
    QFETCH(QString, search);
    QFETCH(QStringList, names);
    // Starts from a search that is not empty. Ctrl+A then selects the "x", so typing replaces it
    // and, in the empty row, Backspace deletes it. Without this the last row would not change the
    // field at all.
    window()->searchField()->setText(QStringLiteral("x"));
    QTest::keyClick(window()->searchField(), Qt::Key_A, Qt::ControlModifier);
    if (search.isEmpty())
        QTest::keyClick(window()->searchField(), Qt::Key_Backspace);
    else
        QTest::keyClicks(window()->searchField(), search);
    QCOMPARE(shownNames(), names);
    // With no match the list gives way to the label checked below, so exactly one of the two is
    // visible.
    QCOMPARE(window()->applicationsList()->isVisible(), !names.isEmpty());
    // The first match is chosen, so that Enter adds it.
    QCOMPARE(window()->addButton()->isEnabled(), !names.isEmpty());
    QVERIFY(window()->window()->findChild<QWidget*>(QStringLiteral("applicationsEmptyLabel"))->isVisible() ==
            names.isEmpty());
}

void tst_TQAddApplicationWindow::addingPutsTheChosenAtTheEndAsOneUndoStep() {
    const QString script = TQTestFiles::root() + QStringLiteral("/first.sh");
    // An item is stored beforehand, so that "at the end" can be told from "at the start".
    QVERIFY(TQTestFiles::writeFile(script, "#!/bin/sh\n"));
    QVERIFY(TQControllerFunctions::sharedTQControllerFunctions()->createApplicationItemsWithDataFromArray(
        QVariantList{script}));
    // Items are created by operations of the handler, so the stored list is complete only after
    // this wait.
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QListView* list = window()->applicationsList();
    // Chosen from the bottom up: they are added in the list's order all the same.
    list->selectionModel()->select(list->model()->index(3, 0), QItemSelectionModel::Select);
    // Select adds to the selection without clearing it, so Terminal in row 3 stays chosen beside
    // Dateien in row 0.
    list->selectionModel()->select(list->model()->index(0, 0), QItemSelectionModel::Select);
    QVERIFY(window()->addButton()->isEnabled());
    QTest::mouseClick(window()->addButton(), Qt::LeftButton);
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCOMPARE(storedPaths(), (QStringList{script, path(systemFolder(), QStringLiteral("files.desktop")),
                                         path(systemFolder(), QStringLiteral("tools/terminal.desktop"))}));
    // Adding also closes the window.
    QVERIFY(!window()->isWindowVisible());

    // A single undo must take back both applications and leave the script, which was added in a
    // step of its own.
    TQControllerFunctions::sharedTQControllerFunctions()->undo();
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCOMPARE(storedPaths(), QStringList{script});
}

void tst_TQAddApplicationWindow::draggedApplicationsLandAtTheDropPosition() {
    QStringList scripts;
    // Two stored items leave a gap between them to drop into.
    for (const QString& name : {QStringLiteral("a.sh"), QStringLiteral("b.sh")}) {
        scripts.append(TQTestFiles::root() + QLatin1Char('/') + name);
        QVERIFY(TQTestFiles::writeFile(scripts.constLast(), "#!/bin/sh\n"));
    }
    QVERIFY(TQControllerFunctions::sharedTQControllerFunctions()->createApplicationItemsWithDataFromArray(
        QVariantList{scripts.at(0), scripts.at(1)}));
    m_fixture.handler()->waitUntilOperationsAreFinished();
    // Lets pending events run before the drop, since its row counts on the main list holding both
    // scripts.
    QCoreApplication::processEvents();
    const QAbstractItemModel* applicationsModel = window()->applicationsList()->model();
    // The indexes are given as Zither (4), then Notizen (1), yet the expected result has Notizen
    // first: the drag data follows the order of the list, not that of the indexes.
    std::unique_ptr<QMimeData> dragged(window()->applicationsModel()->mimeData(
        {window()->applicationsModel()->index(4), window()->applicationsModel()->index(1)}));
    // Asked of the view's own model, since that is where a user's drag begins.
    QVERIFY(applicationsModel->index(0, 0).flags() & Qt::ItemIsDragEnabled);
    TQLoginItemsListModel* mainList =
        m_fixture.windows()->mainWindowController()->mainItemsViewController()->itemsModel();
    // Row 1 without a parent means between the first script and the second, which moves from 1 to
    // 3 when the two applications go in.
    QVERIFY(mainList->dropMimeData(dragged.get(), Qt::CopyAction, 1, 0, QModelIndex()));
    m_fixture.handler()->waitUntilOperationsAreFinished();
    QCOMPARE(storedPaths(),
             (QStringList{scripts.at(0), path(laterSystemFolder(), QStringLiteral("notes.desktop")),
                          path(systemFolder(), QStringLiteral("installed.desktop")), scripts.at(1)}));
}

void tst_TQAddApplicationWindow::theEmptyWindowAndTheMenuOpenIt() {
    // init has opened the window already, so it is hidden first; otherwise the checks below would
    // pass without the button doing anything.
    window()->orderOut();
    auto* empty = m_fixture.windows()->mainWindowController()->window()->findChild<TQMainItemsEmptyView*>();
    QVERIFY(empty);
    // Nothing has been stored in this test, so the main window comes to show its empty view.
    QTRY_VERIFY(empty->isVisible());
    QPushButton* button = empty->addApplicationButton();
    QVERIFY(button->isVisible());
    // The whole button has to fit inside the view, or part of it would be cut off.
    QVERIFY(empty->rect().contains(button->geometry()));
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY(window()->isWindowVisible());

    window()->orderOut();
    QAction* menu =
        m_fixture.windows()->findMainMenuItemAssociatedWithAction(TQActionNames::ShowAddApplicationWindow);
    QVERIFY(menu);
    // Brings the enabled state of the actions up to date, as the test triggers the action without
    // opening the menu.
    m_fixture.windows()->actionRouter()->validateActions();
    QVERIFY(menu->isEnabled());
    menu->trigger();
    QTRY_VERIFY(window()->isWindowVisible());
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(tst_TQAddApplicationWindow)
#include "tst_TQAddApplicationWindow.moc"
