// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQLogger.h"
#include "ui/framework/TQWindowControllerBase.h"

class QLabel;
class QListWidget;
class QPushButton;
class TQWindowsControllerDelegate;
namespace Ui {
class TQErrorsWindowController;
}

// The errors panel: every failure the user should know about, newest first, each as what failed over
// "reason (status)".
class TQErrorsWindowController : public TQWindowControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQErrorsWindowController(TQWindowsControllerDelegate* delegate);
    ~TQErrorsWindowController() override;

    void invalidate() override;

    QListWidget* errorsList() const;
    QLabel* emptyText() const { return m_empty; }
    QList<TQError> applicationErrors() const { return m_errors; }

    void applicationErrorsDidUpdate(const QList<TQError>& errors) override;

private:
    std::unique_ptr<Ui::TQErrorsWindowController> m_ui;
    TQWindowsControllerDelegate* m_delegate;
    QPushButton* m_clear = nullptr;
    QLabel* m_empty = nullptr;
    QList<TQError> m_errors;
};
