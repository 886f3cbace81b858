// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// Where a window opens: wholly within the available area of the screen that holds the main window, at
// its saved frame only while that frame still lies on a screen, a panel beside the main window, and no
// window over another one where the screen has room. Every window controller places its window here.
class TQWindowPlacement final {
public:
    enum class Kind {
        // Opens beside its anchor, never over it where there is room.
        Panel,
        // Opens centred on its anchor, beside the other windows where one is already there.
        Window,
    };

    // A frame as saved: the outer rectangle with the window manager's decoration, and the window's own size.
    struct SavedFrame {
        QRect frame;
        QSize size;
        bool maximized = false;
    };

    static QByteArray encode(const QWidget* window);
    // None for data that is not a saved frame (an older format, a damaged setting).
    static std::optional<SavedFrame> decode(const QByteArray& data);

    // The frame for a window whose frame is `size` large (a panel may be made as small as `minimum`):
    // centred in `available` without an anchor, else as `kind` says, away from the frames in `open` as far
    // as the screen allows; always inside `available`.
    static QRect frame(Kind kind, QSize size, QSize minimum, const QRect& available, const QRect& anchor,
                       const QList<QRect>& open);
    // `frame` moved into `available`, and made smaller where it is larger.
    static QRect fitted(const QRect& frame, const QRect& available);
    // The screen whose available area holds all of `frame`; none when no screen does.
    static QScreen* screenHolding(const QRect& frame);

    // Gives `window`, before it shows, its saved frame where that lies on a screen, else a frame by the
    // rule (the saved size kept where `keepSavedSize` and the screen allow it). `anchor` may be none.
    static void place(QWidget* window, Kind kind, const QWidget* anchor, const QByteArray& saved,
                      bool keepSavedSize);
    // Once the window manager has framed `window`, brings a frame that reaches off its screen back inside
    // it. False while the frame is not known yet.
    static bool keepOnScreen(QWidget* window);

private:
    static QMargins frameMargins(const QWidget* window);
    static QRect outerFrame(const QWidget* window);
    static void apply(QWidget* window, QPoint framePosition, QSize size);
};
