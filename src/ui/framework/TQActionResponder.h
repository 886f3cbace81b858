// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QHash>
#include <QString>

class QAction;

// One link of the chain that menu actions travel: it names the actions it handles, says whether each is
// enabled now (and may retitle it) and carries them out.
class TQActionResponder {
public:
    using Perform = std::function<void()>;
    using Validate = std::function<bool(QAction*)>;

    virtual ~TQActionResponder();

    virtual bool respondsToAction(const QString& name) const;
    virtual bool validateAction(QAction* action);
    virtual void performAction(const QString& name);

protected:
    // Without a validation the action is always enabled while this responder handles it.
    void addActionHandler(const QString& name, Perform perform, Validate validate = {});
    void removeActionHandlers();

private:
    struct Handler {
        Perform perform;
        Validate validate;
    };
    QHash<QString, Handler> m_handlers;
};
