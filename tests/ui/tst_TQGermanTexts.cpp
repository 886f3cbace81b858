// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include "TQEngineTestFiles.h"
#include "TQQueuedAlertRunner.h"
#include "core/TQConveniences.h"
#include "core/TQTranslations.h"
#include "engine/TQApplicationItemsHandler.h"
#include "engine/TQConditionFunctions.h"
#include "engine/TQControllerFunctions.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"
#include "model/TQModelConveniences.h"
#include "model/TQStartupConditionsController.h"
#include "support/TQEnglishWords.h"
#include "support/TQTestFiles.h"
#include "support/TQWindowsTestFixture.h"
#include "system/TQDesktopWorkspace.h"
#include "ui/cells/TQBackgroundColorTableView.h"
#include "ui/cells/TQItemRoles.h"
#include "ui/feedback/TQFeedbackPanel.h"
#include "ui/framework/TQActionNames.h"
#include "ui/framework/TQActionRouter.h"
#include "ui/framework/TQAlert.h"
#include "ui/framework/TQWindowControllerBase.h"
#include "ui/framework/TQWindowsController.h"
#include "ui/inspector/TQConditionsTableModel.h"
#include "ui/inspector/TQItemsInspectorWindowController.h"
#include "ui/main/TQMainItemsViewController.h"
#include "ui/main/TQMainWindowController.h"

namespace {

// Words a German text keeps: the program's and the test items' names, the keys' names, abbreviations, and
// German words that are English words too ("links": left, in Qt's own scroll buttons).
const QStringList SameInBoth{
    QStringLiteral("Dawnly"),     QStringLiteral("Ctrl"),      QStringLiteral("Alt"),
    QStringLiteral("Shift"),      QStringLiteral("Super"),     QStringLiteral("OK"),
    QStringLiteral("Notizblock"), QStringLiteral("Sicherung"), QStringLiteral("Doppelt"),
    QStringLiteral("Exec"),       QStringLiteral("links")};

// The texts one widget shows or speaks: its own, its actions', and, for a list, every cell's and header's.
QStringList textsOf(QWidget* widget) {
    // Gathers by widget type with separate checks rather than a chain of else branches, so a
    // widget that fits several of them contributes to each. A new kind of widget whose texts lie
    // elsewhere needs its own check here, or its English would go unnoticed.
    QStringList texts{widget->toolTip(), widget->accessibleName(), widget->accessibleDescription(),
                      widget->whatsThis()};
    // A title set on an embedded widget is never shown, so titles count for windows only.
    if (widget->isWindow())
        texts.append(widget->windowTitle());
    if (auto* label = qobject_cast<QLabel*>(widget))
        texts.append(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        texts.append(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        texts.append(box->title());
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        texts.append(field->placeholderText());
    if (auto* field = qobject_cast<QPlainTextEdit*>(widget))
        texts.append(field->placeholderText());
    // Takes the whole list of choices, not just the current one, since the user sees the others on
    // opening it.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        for (int index = 0; index < combo->count(); ++index)
            texts.append(combo->itemText(index));
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int index = 0; index < tabs->count(); ++index)
            texts.append({tabs->tabText(index), tabs->tabToolTip(index)});
    }
    if (auto* menu = qobject_cast<QMenu*>(widget))
        texts.append(menu->title());
    // Qt derives an action's tool tip from its text when none is set, without the mnemonic sign:
    // "&Datei" gives "Datei". Such a tool tip is dropped so that the same words are not reported
    // twice. text() returns a copy, so remove() leaves the action itself unchanged.
    for (const QAction* action : widget->actions())
        texts.append({action->text(), action->toolTip() == action->text().remove(QLatin1Char('&'))
                                          ? QString()
                                          : action->toolTip()});
    // A view may have no model yet, hence the second condition. The loops cover the rows directly
    // below the view's root and do not descend into children of those rows.
    if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                // The casts give Qt's roles and the program's own roles one common type, which the
                // initializer list needs. Besides the visible text the list takes in tool tips and
                // what a screen reader speaks.
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole),
                                 int(Qt::AccessibleDescriptionRole), int(TQItemRoles::Details),
                                 int(TQItemRoles::Conditions)}) {
                    // QVariant turns a string list into a string only if it has exactly one entry,
                    // and two condition names would come out as nothing. Joining them by hand
                    // keeps each name in the check.
                    const QVariant value = index.data(role);
                    texts.append(value.typeId() == QMetaType::QStringList ? value.toStringList().join(u' ')
                                                                          : value.toString());
                }
            }
        }
        for (int column = 0; column < model->columnCount(); ++column)
            texts.append(model->headerData(column, Qt::Horizontal).toString());
    }
    return texts;
}

} // namespace

// Every text of every window in German under LANGUAGE=de: the labels, buttons, menus, tool tips,
// placeholders and the lists' cells, as the windows build them, not only what the translator was given.
class tst_TQGermanTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyWindowSpeaksGerman();
    void everyQuestionSpeaksGerman_data();
    void everyQuestionSpeaksGerman();
    void theFactoryConditionsSpeakGermanAndARenamedOneKeepsItsName();

private:
    void openEveryWindow();
    QStringList englishTexts() const;

    // Holds the windows, the items handler and the alert runner. openEveryWindow() sets it up and
    // cleanup() tears it down, so each test begins with new ones.
    TQWindowsTestFixture m_fixture;
    // Built once in initTestCase() and then only read; it tells which words of a text count as
    // English.
    std::unique_ptr<TQEnglishWords> m_english;
    // The support form is opened through this object and not through the windows controller. It is
    // still found with the others, because englishTexts() goes through all top-level widgets of
    // the application.
    TQFeedbackPanel m_feedback;
};

// Runs once before the tests. It proves that the word check works in both directions before the
// others rely on it, since an empty result from a check that finds nothing would look like
// success.
void tst_TQGermanTexts::initTestCase() {
    // The English words are taken from the translation file in the source tree; the names in
    // SameInBoth are passed along as words a German text may contain.
    m_english = std::make_unique<TQEnglishWords>(
        QStringLiteral(DAWNLY_SOURCE_DIR "/translations/dawnly_de.ts"), SameInBoth);
    QVERIFY(m_english->isValid());
    // The desktop's own names and kinds of the files, as the application reads them.
    TQDesktopWorkspace::install();
    // The check itself must see English where there is English.
    QCOMPARE(m_english->wordsIn(QStringLiteral("Add Items")), (QStringList{QStringLiteral("items")}));
    // The path and the option contain "Add", "Items" and "json", yet the sentence has to pass:
    // file names and command-line options stay as they are in German too.
    QVERIFY(
        m_english->wordsIn(QStringLiteral("Objekte hinzufügen aus /home/user/Add-Items (--json)")).isEmpty());
    // The folder and the program's own entry stay for the whole run, while the other entries are
    // written anew by openEveryWindow().
    QVERIFY(QDir().mkpath(TQEngineTestFiles::autostartFolder()));
    QVERIFY(TQEngineTestFiles::installDawnlyEntry());
}

// Also runs between the rows of everyQuestionSpeaksGerman, so each row can open the windows again
// from the start.
void tst_TQGermanTexts::cleanup() {
    m_fixture.tearDown();
}

// Brings the program into a state in which its windows have something to show: first the store and
// the files, then the items and their conditions, then the reading of the autostart folder, and
// the windows last. Empty lists would pass the language check without proving anything about their
// rows.
void tst_TQGermanTexts::openEveryWindow() {
    m_fixture.setUp({});
    // Gives the inspector its rows; the test of the factory names relies on these conditions and
    // their order.
    tq::modelController()->createDefaultStartupConditions();
    const QString folder = TQTestFiles::root() + QStringLiteral("/german");
    const QString script = folder + QStringLiteral("/Sicherung.sh");
    // The applications folder below XDG_DATA_HOME is where the desktop looks for a user's program
    // entries.
    const QString entry =
        qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/notizblock.desktop");
    QVERIFY(QDir().mkpath(QFileInfo(entry).path()));
    QVERIFY(TQTestFiles::writeFile(script, "#!/bin/sh\n"));
    // The names written into the entries are listed in SameInBoth. An entry with another name may
    // need to be added there.
    QVERIFY(TQTestFiles::writeFile(entry, "[Desktop Entry]\nType=Application\nName=Notizblock\nExec=true\n"));
    // Three kinds of item: a program's entry, a script, and Fehlt.sh, which is not created here,
    // so that the texts for an item without its file are checked as well.
    QVERIFY(TQControllerFunctions::sharedTQControllerFunctions()->createApplicationItemsWithDataFromArray(
        QVariantList{entry, script, QString(folder + QStringLiteral("/Fehlt.sh"))}));
    // The handler may still be at work when the call above returns, so the items are fetched from
    // the store only after this.
    m_fixture.handler()->waitUntilOperationsAreFinished();
    // The conditions' names show in the list's rows too.
    const QList<DBLoginItem*> items = tq::modelController()->applicationGroupController()->items().value();
    const QList<DBStartupCondition*> conditions =
        tq::modelController()->startupConditionsController()->conditions().value();
    QVERIFY(!items.isEmpty() && !conditions.isEmpty());
    // Each condition is set on all items, so each row of the list has to show the names of all
    // conditions.
    for (DBStartupCondition* condition : conditions)
        QVERIFY(TQConditionFunctions::setConditionOfItems(condition, items, true));
    // An entry of another program that asks about itself in the autostart items panel.
    QVERIFY(TQTestFiles::writeFile(TQEngineTestFiles::autostartFolder() + QStringLiteral("/fremd.desktop"),
                                   "[Desktop Entry]\nType=Application\nName=Notizblock\nExec=true\n"));
    // And one that cannot be imported, with the reason why.
    QVERIFY(
        TQTestFiles::writeFile(TQEngineTestFiles::autostartFolder() + QStringLiteral("/doppelt.desktop"),
                               "[Desktop Entry]\nType=Application\nName=Doppelt\nExec=true\nExec=false\n"));
    // Started only after both entries are written. The wait that follows is needed because the
    // results are read right below.
    QVERIFY(m_fixture.handler()->startReadingSystemItems(false));
    m_fixture.handler()->waitUntilOperationsAreFinished();

    TQWindowsController* windows = m_fixture.windows();
    // What the application passes on from the reading of the autostart folder.
    TQApplicationItemsHandler* handler = m_fixture.handler();
    // Without an entry that needs attention the autostart items panel would have no row to check,
    // so the test stops here instead of passing on an empty panel. A result that is not there
    // counts as empty.
    QVERIFY(!handler->itemsRequiringUserAttention().value_or(QList<TQSystemItem>()).isEmpty());
    windows->itemsHandlerItemsRequireAttention(handler, handler->itemsRequiringUserAttention(),
                                               handler->ignoredItems(), TQError());
    windows->showMainWindow();
    // The inspector is filled from the main list's selection, so the rows are selected first, then
    // the inspector is updated, and only then is it shown.
    windows->mainWindowController()->mainItemsViewController()->tableView()->selectAll();
    windows->updateItemsInspectorWithCurrentSelection();
    windows->toggleItemsInspectorPanel();
    // The entries asking about themselves may have opened it already.
    if (!windows->isSystemItemsPanelVisible())
        windows->toggleSystemItemsPanel();
    windows->toggleErrorsPanel();
    windows->showWelcomeWindow();
    windows->showLastLoginWindow();
    windows->showAddApplicationWindow();
    m_feedback.showSupportForm();
    // Lets pending show and layout events run, so that the texts are read from windows that are
    // fully built.
    QCoreApplication::processEvents();
}

// Returns one line for each text in which English words were found, and an empty list if there
// were none. It looks at the windows open at that moment, so callers open what they want checked
// beforehand.
QStringList tst_TQGermanTexts::englishTexts() const {
    QStringList found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // A menu is a top-level widget that stays hidden until it is opened, so menus are read
        // although they are not visible. Other hidden windows are passed over.
        if (!window->isVisible() && !qobject_cast<QMenu*>(window))
            continue;
        // findChildren() searches all levels but leaves out the window itself, hence the prepend.
        // Visibility is asked of the window only, so hidden children, such as the page behind
        // another tab, are checked too.
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : std::as_const(widgets)) {
            for (const QString& text : textsOf(widget)) {
                const QStringList words = m_english->wordsIn(text);
                // The line reads: window title (object name): "text" [English words]. Giving arg()
                // all four strings in one call fills the places in a single pass, so a %1 inside a
                // checked text is not replaced.
                if (!words.isEmpty())
                    found.append(
                        QStringLiteral("%1 (%2): \"%3\" [%4]")
                            .arg(window->windowTitle(), widget->objectName(), text, words.join(u' ')));
            }
        }
    }
    // A dialog with a parent is both a top-level widget and a child of its parent, and can
    // therefore be read twice.
    found.removeDuplicates();
    return found;
}

void tst_TQGermanTexts::everyWindowSpeaksGerman() {
    openEveryWindow();
    QStringList english = englishTexts();
    // Every pane of the preferences, each shown in turn.
    for (const auto pane :
         {TQWindowsController::PreferencesPane::General, TQWindowsController::PreferencesPane::Appearance,
          TQWindowsController::PreferencesPane::IgnoredItems}) {
        // Each pass reads the other open windows again along with the pane, which repeats their
        // findings; the removal of duplicates after the loop takes care of that.
        m_fixture.windows()->showPreferencesPaneWithSelector(pane);
        QCoreApplication::processEvents();
        english += englishTexts();
    }
    english.removeDuplicates();
    QVERIFY2(english.isEmpty(),
             qPrintable(QStringLiteral("English under LANGUAGE=de:\n") + english.join(u'\n')));
}

void tst_TQGermanTexts::everyQuestionSpeaksGerman_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("delete") << TQActionNames::Delete;
    QTest::newRow("move to ignored") << TQActionNames::MoveSelectedItemsToIgnored;
    QTest::newRow("move to the autostart list") << TQActionNames::MoveSelectedItemsToSystem;
}

// The questions the menu's actions ask about the selected items, each closed without an answer.
void tst_TQGermanTexts::everyQuestionSpeaksGerman() {
    QFETCH(QString, action);
    openEveryWindow();
    // Other windows were opened after the main window, so it is made active again before the
    // actions are validated.
    m_fixture.windows()->mainWindowController()->window()->activateWindow();
    QAction* menu = m_fixture.windows()->findMainMenuItemAssociatedWithAction(action);
    QVERIFY(menu);
    // Brings the enabled states up to date with the selection. The check that follows matters
    // because trigger() does nothing on a disabled action, and no question would come.
    m_fixture.windows()->actionRouter()->validateActions();
    QVERIFY(menu->isEnabled());
    QStringList texts{menu->text()};
    // Has to be queued before trigger(), since the question is asked and closed while that call
    // runs.
    m_fixture.runner()->enqueue(-1);
    menu->trigger();
    QCOMPARE(m_fixture.runner()->asked.size(), 1);
    const TQAlert& alert = m_fixture.runner()->asked.constFirst();
    // Takes in each text the alert can show, the folded-out details included, next to the menu
    // entry collected above.
    texts << alert.message << alert.informativeText << alert.buttons << alert.suppressionText
          << alert.detailedText;
    QStringList english;
    for (const QString& text : std::as_const(texts)) {
        // The report puts the English words in brackets behind the whole text, so a failure shows
        // where they stand.
        if (const QStringList words = m_english->wordsIn(text); !words.isEmpty())
            english.append(text + QStringLiteral(" [") + words.join(u' ') + u']');
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'\n')));
}

// Separates the name in the store from the name on the screen: a factory condition is stored in
// English and translated only for display, while a name chosen by the user is shown exactly as
// stored.
void tst_TQGermanTexts::theFactoryConditionsSpeakGermanAndARenamedOneKeepsItsName() {
    openEveryWindow();
    auto* table =
        m_fixture.windows()->itemsInspectorWindowController()->window()->findChild<QAbstractItemView*>(
            QStringLiteral("conditionsTable"));
    QVERIFY2(table, "the inspector's conditions table is not there");
    // The cast gives null if the table has another model, such as a proxy, in between; the rows
    // and columns used below are those of the conditions model itself.
    auto* model = qobject_cast<TQConditionsTableModel*>(table->model());
    QVERIFY(model);
    // Reads the model anew on each call, so the same lambda serves before and after the renaming.
    const auto shownNames = [model] {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, TQConditionsTableModel::NameColumn).data().toString());
        return names;
    };
    // A new store's conditions keep their factory names, in no language; a German user reads them in German.
    QCOMPARE(shownNames(), (QStringList{QStringLiteral("Alt"), QStringLiteral("Arbeit")}));
    // Row 1 is the one shown as "Arbeit"; its stored name is still "Work".
    DBStartupCondition* work = model->condition(1);
    QCOMPARE(work->displayName(), QStringLiteral("Work"));
    // Committing the shown name unchanged renames nothing.
    QVERIFY(model->setData(model->index(1, TQConditionsTableModel::NameColumn), QStringLiteral("Arbeit"),
                           Qt::EditRole));
    // setData() reports success, yet the stored name stays English. If "Arbeit" were stored, the
    // condition would keep its German name under any other language.
    QCOMPARE(work->displayName(), QStringLiteral("Work"));
    // A name the user gives stays as given, even the factory's English one given to another condition.
    QVERIFY(TQConditionFunctions::renameCondition(work, QStringLiteral("Büro")));
    // Row 0 goes from "Alt" to "Work" and must now show "Work", not "Arbeit": having the factory's
    // word as its name does not make it the factory's condition.
    QVERIFY(TQConditionFunctions::renameCondition(model->condition(0), QStringLiteral("Work")));
    QTRY_COMPARE(shownNames(), (QStringList{QStringLiteral("Work"), QStringLiteral("Büro")}));
}

// Written out instead of using QTEST_MAIN, because the language has to be set before the
// application object exists.
int main(int argc, char** argv) {
    // Before the application reads the session's languages.
    qputenv("LANGUAGE", "de");
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed below; otherwise the
    // language of the machine running the test could win.
    qputenv("LANG", "de_DE.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    QApplication application(argc, argv);
    // After the application object, which holds the translators, and before the first window,
    // since widgets take their texts when they are built.
    TQTranslations::install();
    tst_TQGermanTexts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_TQGermanTexts.moc"
