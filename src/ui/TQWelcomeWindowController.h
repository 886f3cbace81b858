#pragma once

#include "ui/TQWindowControllerBase.h"

class QCheckBox;
class QLabel;
class TQWindowsControllerDelegate;

// The welcome window: what Dawnly does, the switch that lets it take over the login items, and news.
class TQWelcomeWindowController : public TQWindowControllerBase {
    Q_OBJECT

public:
    explicit TQWelcomeWindowController(TQWindowsControllerDelegate* delegate);

    void setNewsMessage(const QString& message);
    QString newsMessage() const;
    bool isNewsMessageAvailable() const;
    QCheckBox* enableCheckBox() const { return m_enable; }
    void showWindow() override;

private:
    TQWindowsControllerDelegate* m_delegate;
    QCheckBox* m_enable = nullptr;
    QCheckBox* m_showAtStart = nullptr;
    QLabel* m_news = nullptr;
};
