#pragma once

#include "ui/TQWindowControllerBase.h"

class QListWidget;
class QPushButton;
class TQWindowsControllerDelegate;

// The errors panel: every failure the user should know about, newest first, as "reason (status)".
class TQErrorsWindowController : public TQWindowControllerBase {
    Q_OBJECT

public:
    explicit TQErrorsWindowController(TQWindowsControllerDelegate* delegate);

    QListWidget* errorsList() const { return m_list; }
    // "Reason (status)", or the description when the error has no reason.
    static QString rowText(const TQError& error);

    void applicationErrorsDidUpdate(const QList<TQError>& errors) override;

private:
    TQWindowsControllerDelegate* m_delegate;
    QListWidget* m_list = nullptr;
    QPushButton* m_clear = nullptr;
};
