// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQDialogs.h"

#include <QMutex>

#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "model/DBLoginItem.h"
#include "model/DBStartupCondition.h"
#include "ui/framework/TQAlertRunner.h"

// Asks the user to confirm operations on items and startup conditions, and reports the answer as a
// bool; the operation itself is left to the caller. Most run methods turn their items into names
// and pass them with a Question to ask(), which takes the wording from textsFor() and shows it
// through runAlert(). Deleting startup conditions builds its own wording and joins at runAlert().
// Each question has a setting that skips it, written when the user ticks the check box; a skipped
// question counts as confirmed.
TQ_DEFINE_LOGGER(TQDialogs)

struct TQDialogs::Texts {
    // The four question texts are untranslated source strings, translated only when an alert is
    // built, so they follow the language in use at that moment. In the texts for one item, %1
    // stands for its name.
    const char* oneMessage;
    const char* oneInformative;
    // Carries %n, which tr() replaces with the count while choosing the plural form.
    const char* severalMessage;
    // Speaks of the items as a group; only the DisableDawnly text has a %1, and there it stands
    // for the count, not a name.
    const char* severalInformative;
    // The label of the confirming button; Cancel is added by runAlert().
    const char* button;
    // The setting that skips the question once it is true.
    QString skipKey;
    // Both log lines are written as they stand, without translation.
    const char* displayingLine;
    const char* disabledLine;
};

namespace {

// Gives one name per item in the same order, so the length of the result is the number of items,
// which ask() relies on to choose the wording.
QStringList namesOf(const QList<TQSystemItem>& items) {
    QStringList names;
    for (const TQSystemItem& item : items)
        names.append(item.niceDisplayName());
    return names;
}

} // namespace

TQDialogs* TQDialogs::sharedTQDialogs() {
    static QMutex mutex;
    QMutexLocker locker(&mutex);
    // Created on the first call and not deleted here, so callers share one instance and must not
    // take ownership of it.
    static TQDialogs* instance = new TQDialogs();
    return instance;
}

// The results are filled by position in the order of the fields of Texts. Most of these are const
// char*, so two swapped strings would still compile and show up only in the alert or the log.
// QT_TR_NOOP and QT_TR_N_NOOP merely mark a literal for the translation tools and return it
// unchanged; the plural variant belongs on the texts with %n, so that translators can supply
// plural forms.
TQDialogs::Texts TQDialogs::textsFor(Question question) {
    switch (question) {
    case Question::MoveToIgnored:
        return {
            QT_TR_NOOP("Move %1 to ignored items?"),
            QT_TR_NOOP("If confirmed, Dawnly will ignore %1. It will not be started and you will not be "
                       "informed if it is added to Autostart again. All settings and conditions are "
                       "preserved.\n\nYou can move items, including their settings and conditions, back "
                       "from the ignored list at any time from Dawnly's preferences."),
            QT_TR_N_NOOP("Move %n items to ignored items?"),
            QT_TR_NOOP("If confirmed, Dawnly will ignore the selected items. They will not be started and "
                       "you will not be informed if they are added to Autostart again. All settings and "
                       "conditions are preserved.\n\nYou can move items, including their settings and "
                       "conditions, back from the ignored list at any time from Dawnly's preferences."),
            QT_TR_NOOP("Move"),
            DawnlyDefaults::SkipMoveToIgnoredDialogKey,
            "Displaying move to ignored confirmation dialog...",
            "User disabled move to ignored confirmation dialog."};
    // Asked about items already in Dawnly's list; HandleBySystem is the counterpart for entries of
    // the autostart list. Each has its own skip key, so silencing one leaves the other in place.
    case Question::MoveToSystem:
        return {
            QT_TR_NOOP("Move %1 to Autostart?"),
            QT_TR_NOOP("If confirmed, Dawnly will ignore %1. It will be started by the session when you "
                       "log in instead, therefore you will not be able to use the advanced startup "
                       "handling offered by Dawnly.\n\nYou can import ignored items to Dawnly at any time "
                       "from the Autostart Items panel."),
            QT_TR_N_NOOP("Move %n items to Autostart?"),
            QT_TR_NOOP("If confirmed, Dawnly will ignore the selected items. They will be started by the "
                       "session when you log in instead, therefore you will not be able to use the "
                       "advanced startup handling offered by Dawnly.\n\nYou can import ignored items to "
                       "Dawnly at any time from the Autostart Items panel."),
            QT_TR_NOOP("Move"),
            DawnlyDefaults::SkipMoveToSystemDialogKey,
            "Displaying move to system confirmation dialog...",
            "User disabled move to system confirmation dialog."};
    case Question::DeleteItems:
        return {
            QT_TR_NOOP("Delete %1 from Dawnly?"),
            QT_TR_NOOP("If confirmed, %1 will not be automatically started when you log in again. If it "
                       "appears in the autostart list, it will be ignored by Dawnly.\n\nYou can add items "
                       "back to Dawnly at any time from the Items view."),
            QT_TR_N_NOOP("Delete %n items from Dawnly?"),
            QT_TR_NOOP("If confirmed, the selected items will not be automatically started when you log "
                       "in again. If they appear in the autostart list, they will be ignored by "
                       "Dawnly.\n\nYou can add items back to Dawnly at any time from the Items view."),
            QT_TR_NOOP("Delete"),
            DawnlyDefaults::SkipDeleteItemsFromDatabaseDialogKey,
            "Displaying delete application items confirmation dialog...",
            "User disabled delete application items confirmation dialog."};
    // Shares its one-item title with DeleteItems, but the consequence differs: a deleted ignored
    // item is asked about again when it is next detected, whereas a deleted regular item is
    // ignored from then on. Keep the two texts and their skip keys apart.
    case Question::DeleteIgnoredItems:
        return {
            QT_TR_NOOP("Delete %1 from Dawnly?"),
            QT_TR_NOOP("If confirmed, you will be asked whether to handle %1 by Dawnly or by Autostart "
                       "the next time it is detected in the autostart list."),
            QT_TR_N_NOOP("Delete %n ignored items from Dawnly?"),
            QT_TR_NOOP("If confirmed, you will be asked whether to handle the selected items by Dawnly or "
                       "by Autostart the next time any of them is detected in the autostart list."),
            QT_TR_NOOP("Delete"),
            DawnlyDefaults::SkipDeleteIgnoredItemsFromDatabaseDialogKey,
            "Displaying delete ignored items confirmation dialog...",
            "User disabled delete ignored items confirmation dialog."};
    case Question::ImportSystemItems:
        return {
            QT_TR_NOOP("Import %1 to Dawnly?"),
            QT_TR_NOOP("Importing %1 will remove it from the autostart list. It will be started by Dawnly "
                       "instead, which allows you to use advanced startup handling.\n\nYou can stop "
                       "handling any item by Dawnly and move it back to Autostart at any time."),
            QT_TR_N_NOOP("Import %n items to Dawnly?"),
            QT_TR_NOOP("Importing items will remove them from the autostart list. They will be started by "
                       "Dawnly instead, which allows you to use advanced startup handling.\n\nYou can stop "
                       "handling any item by Dawnly and move it back to Autostart at any time."),
            QT_TR_NOOP("Import"),
            DawnlyDefaults::SkipImportToDawnlyDialogKey,
            "Displaying import to dawnly confirmation dialog...",
            "User disabled import to dawnly confirmation dialog."};
    case Question::HandleBySystem:
        return {
            QT_TR_NOOP("Handle %1 by Autostart?"),
            QT_TR_NOOP("If confirmed, Dawnly will not notify you about %1 again. It will be started by the "
                       "session when you log in instead, therefore you will not be able to use the advanced "
                       "startup handling offered by Dawnly.\n\nYou can import ignored items to Dawnly at "
                       "any time by selecting them and clicking the Import button."),
            QT_TR_N_NOOP("Handle %n items by Autostart?"),
            QT_TR_NOOP("If confirmed, Dawnly will not notify you about the selected items again. They will "
                       "be started by the session when you log in instead, therefore you will not be able "
                       "to use the advanced startup handling offered by Dawnly.\n\nYou can import ignored "
                       "items to Dawnly at any time by selecting them and clicking the Import button."),
            QT_TR_NOOP("Handle by Autostart"),
            DawnlyDefaults::SkipHandleBySystemDialogKey,
            "Displaying handle by system confirmation dialog...",
            "User disabled handle by system confirmation dialog."};
    // The only one of these questions after which neither Dawnly nor the session starts the item,
    // so the text names both.
    case Question::DeleteSystemItems:
        return {QT_TR_NOOP("Delete %1 from the autostart list?"),
                QT_TR_NOOP("If confirmed, %1 will be deleted from the autostart list and will not be started "
                           "by Dawnly or when you log in."),
                QT_TR_N_NOOP("Delete %n items from the autostart list?"),
                QT_TR_NOOP("If confirmed, the items will be deleted from the autostart list and will not be "
                           "started by Dawnly or when you log in."),
                QT_TR_NOOP("Delete"),
                DawnlyDefaults::SkipRemoveFromSystemDialogKey,
                "Displaying remove from system items confirmation dialog...",
                "User disabled delete from system confirmation dialog."};
    // The one-item explanation uses %1 four times; a single arg() call fills them all with the
    // name. In the text for several items the same marker takes the count.
    case Question::DisableDawnly:
        return {
            QT_TR_NOOP("Disable Dawnly and add %1 to the autostart list?"),
            QT_TR_NOOP("If confirmed, Dawnly will be removed and %1 will be added to the autostart list. "
                       "Dawnly will not be started at the next login but %1 will be, however without "
                       "Dawnly's conditions.\n\n%1 will be kept in Dawnly's list, so starting Dawnly by "
                       "hand will open %1 with all its conditions. Enabling Dawnly at any later time will "
                       "revert the operation automatically!"),
            QT_TR_N_NOOP("Disable Dawnly and add %n items to the autostart list?"),
            QT_TR_NOOP("If confirmed, Dawnly will be removed and all items in its list will be added to "
                       "the autostart list. Dawnly will not be started at the next login but all %1 items "
                       "will be, however without Dawnly's conditions.\n\nAll items will be kept in "
                       "Dawnly's list, so starting Dawnly by hand will open them with all their "
                       "conditions. Enabling Dawnly at any later time will revert the operation "
                       "automatically!"),
            QT_TR_NOOP("Disable"),
            DawnlyDefaults::SkipDisableDawnlyDialogKey,
            "Displaying disable Dawnly confirmation dialog...",
            "User disabled disable Dawnly confirmation dialog."};
    }
    // Each Question has to return from its own case: a value that falls out of the switch is
    // undefined behaviour, not an empty text.
    Q_UNREACHABLE();
}

// Returns true when the user confirms or has silenced the question. One name selects the wording
// with that name, any other count the wording with the number: three items moved to ignored give
// "Move 3 items to ignored items?". An empty list also takes the second branch, so names.first()
// is not reached without a name.
bool TQDialogs::ask(Question question, const QStringList& names) {
    const Texts texts = textsFor(question);
    // Checked before anything is logged or built, so a silenced question leaves no trace in the
    // log.
    if (tq::userDefaults().boolValue(texts.skipKey))
        return true;
    TQ_LOG_VERBOSE(QString::fromLatin1(texts.displayingLine));
    const auto count = static_cast<int>(names.size());
    if (count == 1) {
        return runAlert(texts, tr(texts.oneMessage).arg(names.first()),
                        tr(texts.oneInformative).arg(names.first()));
    }
    // The several-items text of the disable question names the count too.
    return runAlert(texts, tr(texts.severalMessage, nullptr, count),
                    tr(texts.severalInformative).replace(QStringLiteral("%1"), QString::number(count)));
}

// Expects message and informative already translated and filled in. Of texts it reads only button,
// skipKey and disabledLine, which is why a caller may leave the other fields null.
bool TQDialogs::runAlert(const Texts& texts, const QString& message, const QString& informative) {
    TQAlert alert;
    alert.message = message;
    alert.informativeText = informative;
    // The order matters: the first button is the default, and its index 0 is what the return value
    // is compared with.
    alert.buttons = {tr(texts.button), tr("Cancel")};
    alert.suppressionText = tr("Don't ask again.");
    // No window is passed, so the alert is application-modal.
    const TQAlert::Answer answer = TQAlertRunner::run(alert);
    if (answer.suppressed) {
        TQ_LOG_VERBOSE(QString::fromLatin1(texts.disabledLine));
        // From now on ask() finds this key set and returns true without an alert.
        tq::userDefaults().setValue(texts.skipKey, true);
    }
    // Cancel is index 1 and an Answer starts out at -1, so anything but the first button counts as
    // a refusal.
    return answer.button == 0;
}

// True tells the caller to go ahead, also when the question is silenced; nothing is moved here.
// The methods below follow the same contract.
bool TQDialogs::runMoveLoginItemsToIgnored(const QList<DBLoginItem*>& items) {
    return ask(Question::MoveToIgnored, DBLoginItem::niceDisplayNames(items));
}

bool TQDialogs::runMoveLoginItemsToSystem(const QList<DBLoginItem*>& items) {
    return ask(Question::MoveToSystem, DBLoginItem::niceDisplayNames(items));
}

bool TQDialogs::runDeleteItemsFromDatabase(const QList<DBLoginItem*>& items) {
    return ask(Question::DeleteItems, DBLoginItem::niceDisplayNames(items));
}

bool TQDialogs::runDeleteIgnoredItemsFromDatabase(const QList<DBLoginItem*>& items) {
    return ask(Question::DeleteIgnoredItems, DBLoginItem::niceDisplayNames(items));
}

// Takes entries of the autostart list rather than database items, hence namesOf() for the names.
bool TQDialogs::runImportSystemItemsToDawnly(const QList<TQSystemItem>& items) {
    return ask(Question::ImportSystemItems, namesOf(items));
}

bool TQDialogs::runHandleSystemItemsBySystem(const QList<TQSystemItem>& items) {
    return ask(Question::HandleBySystem, namesOf(items));
}

bool TQDialogs::runDeleteSystemItemsFromSystem(const QList<TQSystemItem>& items) {
    return ask(Question::DeleteSystemItems, namesOf(items));
}

bool TQDialogs::runDisableDawnlyDialogForApplicationItems(const QList<DBLoginItem*>& items) {
    // With no items there is nothing to add to the autostart list, so disabling goes ahead unasked
    // instead of showing a text about 0 items.
    if (items.isEmpty())
        return true;
    return ask(Question::DisableDawnly, DBLoginItem::niceDisplayNames(items));
}

// Asks only when an item would lose a condition. It does not go through ask() because the wording
// depends on two counts, the conditions being deleted and the items using them.
bool TQDialogs::runDeleteStartupConditionsFromDatabase(const QList<DBStartupCondition*>& conditions) {
    // This getter has to read the same setting that runAlert() stores through the skipKey below,
    // or ticking the check box would have no effect.
    if (tq::userDefaults().skipDeleteStartupConditionsFromDatabaseDialog())
        return true;
    QList<DBLoginItem*> users;
    for (const DBStartupCondition* condition : conditions) {
        for (DBLoginItem* item : condition->items()) {
            // An item that uses several of the conditions counts once: if one condition is used by
            // X and Y and another by Y, users holds X and Y and the text speaks of 2 items.
            if (!users.contains(item))
                users.append(item);
        }
    }
    // Conditions that no item uses, and an empty list, are confirmed without an alert.
    if (users.isEmpty())
        return true;
    TQ_LOG_VERBOSE(QStringLiteral("Displaying delete startup conditions confirmation dialog..."));
    QString message;
    QString informative;
    const auto userCount = static_cast<int>(users.size());
    // The title follows the number of conditions and the explanation the number of items, giving
    // four combinations. One condition used by three items asks to delete that condition by name
    // and explains that "3 items are currently using" it.
    if (conditions.size() == 1) {
        const QString name = conditions.first()->niceDisplayName();
        message = tr("Delete the %1 startup condition?").arg(name);
        // With two names, the arg() overload that takes both fills them in one pass, so a "%2"
        // inside the item's name is not mistaken for a marker. In the plural text tr() has already
        // used up %n, leaving %1 for the condition.
        informative = userCount == 1 ? tr("%1 is currently using %2. Deleting it will also remove the "
                                          "conditional startup behaviour for it.")
                                           .arg(users.first()->niceDisplayName(), name)
                                     : tr("%n items are currently using %1. Deleting it will also remove the "
                                          "conditional startup behaviour for these items.",
                                          nullptr, userCount)
                                           .arg(name);
    } else {
        message = tr("Delete %n startup conditions?", nullptr, static_cast<int>(conditions.size()));
        // No condition is named here, so %1 is the item's name when there is a single user.
        informative = userCount == 1
                          ? tr("%1 is currently using the selected conditions. Deleting them will "
                               "also remove the conditional startup behaviour for it.")
                                .arg(users.first()->niceDisplayName())
                          : tr("%n items are currently using the selected conditions. Deleting them "
                               "will also remove the conditional startup behaviour for these items.",
                               nullptr, userCount);
    }
    // Only the fields runAlert() reads are set. This object must not reach code that uses the
    // question texts or displayingLine, which are null; the display line was logged above instead.
    const Texts texts{nullptr,
                      nullptr,
                      nullptr,
                      nullptr,
                      QT_TR_NOOP("Delete"),
                      DawnlyDefaults::SkipDeleteStartupConditionsFromDatabaseDialogKey,
                      nullptr,
                      "User disabled delete startup conditions confirmation dialog."};
    return runAlert(texts, message, informative);
}
