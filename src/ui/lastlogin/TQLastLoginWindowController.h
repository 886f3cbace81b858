// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QJsonArray>
#include <QJsonObject>

#include "core/TQLogger.h"
#include "ui/framework/TQWindowControllerBase.h"

class QLabel;
class QListWidget;
class QTabWidget;
class TQLoginTimelineView;
namespace Ui {
class TQLastLoginWindowController;
}

// View ▸ Last Login: the timeline of the last recorded run, the earlier runs to open, and each run's
// errors and the session's own autostart entries one click away; read from the login report.
class TQLastLoginWindowController : public TQWindowControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQLastLoginWindowController(QString reportPath);
    ~TQLastLoginWindowController() override;

    void showWindow() override;
    // Reads the report again and shows its last run.
    void reload();
    // Shows the run at `index` of the runs list (0 is the newest).
    void showRun(int index);

    QListWidget* runsList() const { return m_runs; }
    TQLoginTimelineView* timeline() const { return m_timeline; }
    QTabWidget* tabs() const { return m_tabs; }
    QListWidget* errorsList() const { return m_errors; }
    QListWidget* sessionList() const { return m_session; }
    QLabel* heading() const { return m_heading; }

private:
    void fillErrors(const QJsonObject& run);
    void fillSession(const QJsonObject& run);

    std::unique_ptr<Ui::TQLastLoginWindowController> m_ui;
    QString m_reportPath;
    QJsonArray m_runsNewestFirst;
    QListWidget* m_runs = nullptr;
    QLabel* m_heading = nullptr;
    QTabWidget* m_tabs = nullptr;
    TQLoginTimelineView* m_timeline = nullptr;
    QListWidget* m_errors = nullptr;
    QListWidget* m_session = nullptr;
};
