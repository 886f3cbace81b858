#pragma once

#include "core/TQLogger.h"
#include "ui/framework/TQWindowControllerBase.h"

class QLabel;
class QListWidget;
class QPushButton;
class TQWindowsControllerDelegate;

// The errors panel: every failure the user should know about, newest first, each as what failed over
// "reason (status)".
class TQErrorsWindowController : public TQWindowControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQErrorsWindowController(TQWindowsControllerDelegate* delegate);

    void invalidate() override;

    QListWidget* errorsList() const { return m_list; }
    QLabel* emptyText() const { return m_empty; }
    QList<TQError> applicationErrors() const { return m_errors; }

    void applicationErrorsDidUpdate(const QList<TQError>& errors) override;

private:
    TQWindowsControllerDelegate* m_delegate;
    QListWidget* m_list = nullptr;
    QPushButton* m_clear = nullptr;
    QLabel* m_empty = nullptr;
    QList<TQError> m_errors;
};
