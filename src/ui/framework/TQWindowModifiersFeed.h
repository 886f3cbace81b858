// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWindow;

// Tells TQWindowModifiers what Dawnly's windows see of the modifier keys: which keys are held when a window
// gains or loses the keyboard focus and as keys go down and up while it has it.
class TQWindowModifiersFeed final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TQWindowModifiersFeed)

public:
    // Feeds from the application's windows until destroyed.
    explicit TQWindowModifiersFeed(QObject* parent = nullptr);
    ~TQWindowModifiersFeed() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusWindowChanged(QWindow* window);
};
