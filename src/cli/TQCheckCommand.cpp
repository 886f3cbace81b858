#include "cli/TQCheckCommand.h"

#include "cli/TQCommandSession.h"
#include "cli/TQItemDescriptions.h"
#include "core/DawnlyDefaults.h"
#include "core/TQConveniences.h"
#include "core/TQKeyboardState.h"
#include "core/TQRunningChecks.h"
#include "core/TQServiceProvider.h"
#include "model/DBHotkeyConditionData.h"
#include "model/DBLoginItem.h"
#include "model/TQLoginItemsController.h"
#include "model/TQModelController.h"

#include <QJsonArray>

namespace {

const QString MomentFormat = QStringLiteral("yyyy-MM-dd HH:mm");

QString sourceText(TQKeyboardState::Source source) {
    switch (source) {
    case TQKeyboardState::Source::X11:
        return TQCheckCommand::tr("X11 (XKB)");
    case TQKeyboardState::Source::XWayland:
        return TQCheckCommand::tr("XKB over XWayland");
    case TQKeyboardState::Source::GnomeShell:
        return TQCheckCommand::tr("GNOME Shell, through Dawnly's extension");
    case TQKeyboardState::Source::Window:
        return TQCheckCommand::tr("Dawnly's window, as it last had the keyboard focus");
    case TQKeyboardState::Source::Unavailable:
        break;
    }
    return TQCheckCommand::tr("none");
}

} // namespace

QString TQCheckCommand::summary() const {
    return tr("Shows what a login run would open now, or at another moment, and why it would not; opens "
              "nothing. Modifier keys are read now.");
}

void TQCheckCommand::addOptions(QCommandLineParser& parser) const {
    parser.addOption(
        {QStringLiteral("at"), tr("The local moment to check, as \"YYYY-MM-DD HH:MM\"."), tr("moment")});
}

std::optional<QDateTime> TQCheckCommand::parseMoment(const QString& text) {
    const QDateTime moment = QDateTime::fromString(text.simplified(), MomentFormat);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

QString TQCheckCommand::usageError(const QCommandLineParser& parser) const {
    if (QString error = TQCommand::usageError(parser); !error.isEmpty())
        return error;
    if (parser.isSet(QStringLiteral("at")) && !parseMoment(parser.value(QStringLiteral("at"))))
        return tr("\"%1\" is not a moment; write it as \"YYYY-MM-DD HH:MM\", e.g. \"2026-12-15 08:30\".")
            .arg(parser.value(QStringLiteral("at")));
    return {};
}

int TQCheckCommand::run(TQCommandSession& session, const QCommandLineParser& parser) {
    const QDateTime moment = parser.isSet(QStringLiteral("at"))
                                 ? *parseMoment(parser.value(QStringLiteral("at")))
                                 : QDateTime::currentDateTime();
    const std::shared_ptr<TQLoginItemsController> group =
        TQModelController::sharedTQModelController()->applicationGroupController();
    const std::optional<QList<DBLoginItem*>> items = group ? group->items() : std::nullopt;
    if (!items)
        return session.fail(Failure, tr("Could not read the items from the store."));
    const bool runAllowed = tq::serviceProvider()->debuggingOptions().canExecuteApplicationItems();
    const bool enabled = tq::userDefaults().enableDawnly();
    QJsonArray array;
    if (!session.isJson()) {
        if (!enabled)
            session.out() << TQItemDescriptions::disabledNote() << Qt::endl;
        session.out() << tr("At %1:").arg(moment.toString(MomentFormat)) << Qt::endl;
        if (!runAllowed)
            session.out() << tr("The debugging options prevent the login run; it would open nothing.")
                          << Qt::endl;
        if (items->isEmpty())
            session.out() << tr("No items.") << Qt::endl;
    }
    const std::shared_ptr<TQKeyboardState> keyboard = TQKeyboardState::current();
    const TQKeyboardState::Source source = keyboard->source();
    const bool keysReadable = keyboard->canRead();
    QString keysLine;
    if (keysReadable)
        keysLine = tr("Modifier keys: read from %1.").arg(sourceText(source));
    else if (source == TQKeyboardState::Source::XWayland)
        keysLine = tr("Modifier keys: could not be read in this session (%1 sees them only while an XWayland "
                      "window has the focus); key conditions read them as not held.")
                       .arg(sourceText(source));
    else
        keysLine = tr("Modifier keys: could not be read in this session (source: %1); key conditions read "
                      "them as not held.")
                       .arg(sourceText(source));
    const quint64 questionsBefore = DBHotkeyConditionData::keyQuestionCount();
    // Nothing opens while the items are checked: one look at the processes answers for all of them.
    const TQRunningChecks runningChecks(TQWorkspace::RunningChecks::AtOneMoment);
    // Each item's name is read right after its verdict, while its entry is still at hand; the lines are
    // laid out once every name's width is known.
    QStringList names;
    QStringList verdicts;
    for (qsizetype i = 0; i < items->size(); ++i) {
        DBLoginItem* item = items->at(i);
        const quint64 unreadBefore = DBHotkeyConditionData::unreadKeyCount();
        const TQExecutionRefusal refusal = item->executionRefusalAtDate(moment);
        const bool keyUnread = DBHotkeyConditionData::unreadKeyCount() != unreadBefore;
        const bool opens = runAllowed && !refusal;
        if (session.isJson()) {
            QJsonObject object = TQItemDescriptions::itemObject(item, static_cast<int>(i + 1));
            if (keyUnread)
                object.insert(QStringLiteral("keyUnread"), true);
            object.insert(QStringLiteral("opens"), opens);
            object.insert(QStringLiteral("reason"),
                          TQItemDescriptions::refusalCode(refusal.reason, item->isMissing()));
            if (refusal.reason == TQExecutionRefusal::Condition)
                object.insert(QStringLiteral("condition"), refusal.conditionName);
            array.append(object);
            continue;
        }
        const QString verdict =
            refusal ? tr("skip: %1").arg(TQItemDescriptions::refusalText(refusal, item->isMissing()))
            : item->startupModeValue() == TQStartupModeHide ? tr("open hidden")
                                                            : tr("open");
        names << TQItemDescriptions::visibleName(item);
        verdicts << (keyUnread ? tr("%1 (the key could not be read)").arg(verdict) : verdict);
    }
    // The keys' line only where a key condition asked for them.
    if (!session.isJson() && DBHotkeyConditionData::keyQuestionCount() != questionsBefore)
        session.out() << keysLine << Qt::endl;
    const int width = TQItemDescriptions::nameWidth(names);
    for (qsizetype i = 0; i < names.size(); ++i)
        session.out() << QStringLiteral("%1  %2  %3")
                             .arg(static_cast<int>(i + 1), 3)
                             .arg(names.at(i), -width)
                             .arg(verdicts.at(i))
                      << '\n';
    session.out().flush();
    if (session.isJson())
        session.printJson(
            QJsonObject{{QStringLiteral("at"), moment.toString(Qt::ISODate)},
                        {QStringLiteral("dawnlyEnabled"), enabled},
                        {QStringLiteral("runAllowed"), runAllowed},
                        {QStringLiteral("keyboard"),
                         QJsonObject{{QStringLiteral("source"), TQKeyboardState::sourceName(source)},
                                     {QStringLiteral("readable"), keysReadable}}},
                        {QStringLiteral("items"), array}});
    return Success;
}
