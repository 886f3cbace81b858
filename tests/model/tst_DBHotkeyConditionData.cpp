// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QTest>

#include "core/TQLogRegistry.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "model/TQDatabaseProvider.h"
#include "support/TQCapturingLogSink.h"
#include "support/TQFakeKeyboard.h"
#include "support/TQTestFiles.h"
#include "system/x11/TQXkbKeyboardState.h"

#include <X11/keysym.h>

// The hotkey rule on a real X server: the key state is the one of the moment the condition is evaluated.
class tst_DBHotkeyConditionData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void keyStateIsReadAtEvaluation();

private:
    void setAlt(bool down);

    std::unique_ptr<TQFakeKeyboard> m_keyboard;
};

// Key presses go to the X server and are read back through the installed keyboard state, so the
// fake keyboard has to be working before anything else is set up.
void tst_DBHotkeyConditionData::initTestCase() {
    m_keyboard = std::make_unique<TQFakeKeyboard>();
    QVERIFY2(m_keyboard->isValid(), "the test runs under Xvfb with XTEST");
    TQXkbKeyboardState::install();
    // Opens the log down to Debug, since the test counts a logged refusal.
    TQLogRegistry::instance().setAllLevels(TQLogLevel::Debug);
}

void tst_DBHotkeyConditionData::cleanupTestCase() {
    // A failed check leaves the test function at once and can skip its own setAlt(false). This
    // puts Alt up again in that case.
    if (m_keyboard)
        m_keyboard->setKey(XK_Alt_L, false);
}

void tst_DBHotkeyConditionData::setAlt(bool down) {
    QVERIFY(m_keyboard->setKey(XK_Alt_L, down));
}

// The same rule is asked with Alt up, down and up again. A key state remembered from the first
// question would give the wrong answer to the second.
void tst_DBHotkeyConditionData::keyStateIsReadAtEvaluation() {
    TQDatabaseProvider provider(TQDatabaseProvider::SQLiteStoreType,
                                TQTestFiles::root() + QStringLiteral("/hotkey.data"));
    // Two items of one run, each carrying "Alt not pressed".
    const QString program = TQTestFiles::root() + QStringLiteral("/tool");
    QVERIFY(TQTestFiles::writeFile(program, "#!/bin/sh\n"));
    // The items point at a real executable file, so that a refusal comes from the hotkey rule and
    // not from the program.
    QVERIFY(QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    auto* condition = qobject_cast<DBStartupCondition*>(
        provider.createObjectForEntityName(DBStartupCondition::entityName()));
    condition->setConditionTypeValue(TQConditionTypeHotkey);
    condition->hotkey()->setHotkeyCombinationValue(TQHotkeyCombinationAlt);
    condition->hotkey()->setHotkeyStatusValue(TQHotkeyStatusNotPressed);
    QList<DBLoginItem*> items;
    for (int i = 0; i < 2; ++i) {
        items.append(qobject_cast<DBLoginItem*>(provider.createObjectForEntityName(
            DBLoginItem::entityName(), {{QStringLiteral("displayName"), QStringLiteral("tool")},
                                        {QStringLiteral("fullPath"), program}})));
        // Both items share one condition object, so they are judged by the same rule.
        items.last()->startupConditionsSet().add(condition);
    }
    QVERIFY(provider.save());
    // Installed after the set-up and the save, so the lines counted later come from the
    // evaluations.
    const auto sink = TQCapturingLogSink::install();
    // One fixed time serves the three evaluations, which leaves the key as the only thing that
    // changes.
    const QDateTime now = QDateTime::currentDateTime();

    // With Alt up, a rule of "Alt not pressed" is met and the first item may run.
    QVERIFY(!condition->hotkey()->isHotkeyCombinationPressed());
    QVERIFY(items.first()->canExecuteAtDate(now));
    setAlt(true);
    QVERIFY(condition->hotkey()->isHotkeyCombinationPressed());
    // The other item is asked with Alt down and is refused, though its companion was allowed a
    // moment before.
    QVERIFY(!items.last()->canExecuteAtDate(now));
    // Exactly one line: the refused evaluation logs it, while the allowed one and the direct key
    // queries do not.
    QCOMPARE(sink->lines()
                 .filter(QStringLiteral("[Alt not pressed] prevented execution because hotkey is pressed!"))
                 .size(),
             1);
    setAlt(false);
    // Letting go of the key is enough to allow the item again; nothing has to be reset or
    // reloaded.
    QVERIFY(items.last()->canExecuteAtDate(now));
    provider.invalidate();
}

QTEST_GUILESS_MAIN(tst_DBHotkeyConditionData)
#include "tst_DBHotkeyConditionData.moc"
