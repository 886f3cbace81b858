// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "core/TQLogger.h"
#include "ui/framework/TQWindowControllerBase.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class TQWindowsControllerDelegate;
namespace Ui {
class TQWelcomeWindowController;
}

// The welcome window: what Dawnly does, the switch that lets it take over the login items, and the news.
class TQWelcomeWindowController : public TQWindowControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQWelcomeWindowController(TQWindowsControllerDelegate* delegate);
    ~TQWelcomeWindowController() override;

    void invalidate() override;
    void showWindow() override;

    // The news text; setting it also makes the news available exactly when it is not empty.
    void setNewsMessage(const QString& message);
    QString newsMessage() const { return m_newsMessage; }
    bool isNewsMessageAvailable() const { return m_newsAvailable; }
    void setNewsMessageAvailable(bool available);
    bool isNewsMessageVisible() const { return m_newsVisible; }
    void setNewsMessageVisible(bool visible);
    void showNews() { setNewsMessageVisible(true); }
    void hideNews() { setNewsMessageVisible(false); }

    QCheckBox* enableCheckBox() const;
    QPushButton* newsButton() const;
    QPlainTextEdit* newsText() const;

    void enableDawnlyCheckChanged();

private:
    void updateNews();
    void fitToContent();

    std::unique_ptr<Ui::TQWelcomeWindowController> m_ui;
    TQWindowsControllerDelegate* m_delegate;
    QString m_newsMessage;
    bool m_newsAvailable = false;
    bool m_newsVisible = false;
};
