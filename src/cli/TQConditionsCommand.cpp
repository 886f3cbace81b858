#include "cli/TQConditionsCommand.h"

#include "cli/TQCommandSession.h"
#include "cli/TQItemDescriptions.h"
#include "model/DBStartupCondition.h"
#include "model/TQModelController.h"
#include "model/TQStartupConditionsController.h"

#include <QJsonArray>

QString TQConditionsCommand::summary() const {
    return tr("Shows every startup condition with its rules.");
}

int TQConditionsCommand::run(TQCommandSession& session, const QCommandLineParser&) {
    const std::shared_ptr<TQStartupConditionsController> controller =
        TQModelController::sharedTQModelController()->startupConditionsController();
    const std::optional<QList<DBStartupCondition*>> conditions =
        controller ? controller->conditions() : std::nullopt;
    if (!conditions)
        return session.fail(Failure, tr("Could not read the conditions from the store."));
    if (session.isJson()) {
        QJsonArray array;
        for (const DBStartupCondition* condition : *conditions)
            array.append(TQItemDescriptions::conditionObject(condition));
        session.printJson(array);
        return Success;
    }
    if (conditions->isEmpty())
        session.out() << tr("No conditions.") << Qt::endl;
    for (const DBStartupCondition* condition : *conditions) {
        session.out() << condition->displayName() << QStringLiteral(" (")
                      << TQItemDescriptions::conditionTypeName(condition) << QStringLiteral(")") << Qt::endl;
        const QStringList rules = TQItemDescriptions::ruleTexts(condition);
        if (rules.isEmpty())
            session.out() << QStringLiteral("    ") << tr("no rules: always allows") << Qt::endl;
        for (const QString& rule : rules)
            session.out() << QStringLiteral("    ") << rule << Qt::endl;
    }
    return Success;
}
