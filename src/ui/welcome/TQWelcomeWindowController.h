#pragma once

#include "core/TQLogger.h"
#include "ui/framework/TQWindowControllerBase.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TQWindowsControllerDelegate;

// The welcome window: what Dawnly does, the switch that lets it take over the login items, and the news.
class TQWelcomeWindowController : public TQWindowControllerBase {
    Q_OBJECT
    TQ_DECLARE_LOGGER

public:
    explicit TQWelcomeWindowController(TQWindowsControllerDelegate* delegate);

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

    QCheckBox* enableCheckBox() const { return m_enable; }
    QPushButton* newsButton() const { return m_newsButton; }
    QPlainTextEdit* newsText() const { return m_newsText; }

    void enableDawnlyCheckChanged();

private:
    void updateNews();

    TQWindowsControllerDelegate* m_delegate;
    QCheckBox* m_enable = nullptr;
    QCheckBox* m_showAtStart = nullptr;
    QLabel* m_newsTitle = nullptr;
    QPushButton* m_newsButton = nullptr;
    QPlainTextEdit* m_newsText = nullptr;
    QString m_newsMessage;
    bool m_newsAvailable = false;
    bool m_newsVisible = false;
};
