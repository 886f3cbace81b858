// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/framework/TQWindowPlacement.h"

#include <limits>

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Between a window and the one it opens beside.
constexpr int Gap = 8;
// The decoration a window manager commonly draws (a title bar and thin borders), until one is known.
const QMargins AssumedFrameMargins(2, 28, 2, 6);
// A panel over the main window hides the list it works on, which is worse than covering another panel.
constexpr qint64 AnchorOverlapWeight = 4;
// First word of every saved frame. decode() refuses data that starts with anything else, and
// splits on spaces, so this word must not contain one.
constexpr char FrameFormat[] = "frame1";

// Shared area in pixels, 0 where the rectangles don't meet. It is 64 bits wide because cost() adds
// several areas and multiplies one by the anchor weight.
qint64 overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

// Menus, tooltips and popups are top-level widgets too. They are left out because their borders
// say nothing about a normal window's decoration and they shouldn't push a new window aside.
bool isDecoratedWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

// Until the window manager has decorated a window, its frame geometry equals its own geometry. A
// window that never gets a decoration therefore stays unframed here.
bool isFramed(const QWidget* window) {
    return window->isVisible() && window->frameGeometry() != window->geometry();
}

// right() and bottom() name the last pixel inside a QRect. Both rectangles count that way, so the
// differences are exact without adding one.
QMargins marginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

// Writes the outer frame, the client size and the maximised flag, in the order decode() reads
// them. An 800x600 client at (102, 128) with margins 2, 28, 2, 6 becomes "frame1 100 100 804 634
// 800 600 0".
QByteArray TQWindowPlacement::encode(const QWidget* window) {
    const bool maximized = window->isMaximized();
    // A maximised window keeps the frame it goes back to.
    const QRect client = maximized ? window->normalGeometry() : window->geometry();
    const QRect frame = client.marginsAdded(frameMargins(window));
    return QByteArray(FrameFormat) + ' ' + QByteArray::number(frame.x()) + ' ' +
           QByteArray::number(frame.y()) + ' ' + QByteArray::number(frame.width()) + ' ' +
           QByteArray::number(frame.height()) + ' ' + QByteArray::number(client.width()) + ' ' +
           QByteArray::number(client.height()) + ' ' + (maximized ? '1' : '0');
}

// Accepts only what encode() can write: the format word and seven integers. Empty data has too few
// fields, and a doubled space adds one, so both give none.
std::optional<TQWindowPlacement::SavedFrame> TQWindowPlacement::decode(const QByteArray& data) {
    const QList<QByteArray> fields = data.split(' ');
    if (fields.size() != 8 || fields.at(0) != FrameFormat)
        return std::nullopt;
    int numbers[7] = {};
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        numbers[i] = fields.at(i + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    SavedFrame saved{QRect(numbers[0], numbers[1], numbers[2], numbers[3]), QSize(numbers[4], numbers[5]),
                     numbers[6] == 1};
    // A frame or size without area would place an invisible window, and a flag other than 0 or 1
    // shows that the data is damaged.
    if (saved.frame.isEmpty() || saved.size.isEmpty() || numbers[6] < 0 || numbers[6] > 1)
        return std::nullopt;
    return saved;
}

// The size is cut first, so pulling in one edge can't push the opposite one out. With available x
// from 0 to 1919, a 400 wide frame at x 1800 moves to 1520.
QRect TQWindowPlacement::fitted(const QRect& frame, const QRect& available) {
    QRect result(frame.topLeft(), frame.size().boundedTo(available.size()));
    if (result.right() > available.right())
        result.moveRight(available.right());
    if (result.bottom() > available.bottom())
        result.moveBottom(available.bottom());
    if (result.left() < available.left())
        result.moveLeft(available.left());
    if (result.top() < available.top())
        result.moveTop(available.top());
    return result;
}

// Works on outer frames throughout. It lists candidate places in order of preference, then takes
// the one that covers least. place() passes a null `anchor` when there is none.
QRect TQWindowPlacement::frame(Kind kind, QSize size, QSize minimum, const QRect& available,
                               const QRect& anchor, const QList<QRect>& open) {
    const QSize bounded = size.boundedTo(available.size());
    const auto centredOn = [&](const QRect& area) {
        QRect result(QPoint(), bounded);
        result.moveCenter(area.center());
        return fitted(result, available);
    };
    if (anchor.isNull())
        return centredOn(available);
    QList<QRect> candidates;
    // Added before the places beside the anchor, so a Window stays centred unless another open
    // window makes that spot cost more.
    if (kind == Kind::Window)
        candidates.append(centredOn(anchor));
    // A panel takes the room beside another window where that is less than its size but enough for it,
    // and never less than two thirds of its size.
    const auto extent = [&](int wanted, int least, int room) {
        // For a panel 600 wide with a minimum of 300, a room of 450 is taken as it is. A room of
        // 350 is under two thirds (400), so the panel keeps 600 and fitted() pushes it back over
        // its neighbour.
        return kind == Kind::Panel && room < wanted && room >= std::max(least, wanted * 2 / 3) ? room
                                                                                               : wanted;
    };
    // Tries right, left, below and above, in that order. right() is the last pixel inside, hence
    // the extra 1 in the position: with 1199 as the neighbour's right edge, the new frame starts
    // at 1208, and up to 1919 it has 712 pixels of room.
    const auto addBeside = [&](const QRect& other) {
        const int rightWidth =
            extent(bounded.width(), minimum.width(), available.right() - other.right() - Gap);
        const int leftWidth = extent(bounded.width(), minimum.width(), other.left() - Gap - available.left());
        const int belowHeight =
            extent(bounded.height(), minimum.height(), available.bottom() - other.bottom() - Gap);
        const int aboveHeight =
            extent(bounded.height(), minimum.height(), other.top() - Gap - available.top());
        candidates.append(
            fitted(QRect(other.right() + 1 + Gap, other.top(), rightWidth, bounded.height()), available));
        candidates.append(fitted(
            QRect(other.left() - Gap - leftWidth, other.top(), leftWidth, bounded.height()), available));
        candidates.append(
            fitted(QRect(other.left(), other.bottom() + 1 + Gap, bounded.width(), belowHeight), available));
        candidates.append(fitted(
            QRect(other.left(), other.top() - Gap - aboveHeight, bounded.width(), aboveHeight), available));
    };
    addBeside(anchor);
    for (const QRect& other : open)
        addBeside(other);
    const auto cost = [&](const QRect& candidate) {
        // A Window may cover its anchor at no cost, since it opens centred on it. For a Panel,
        // 100x100 pixels over the anchor cost 40000, over another window 10000.
        qint64 total = kind == Kind::Panel ? AnchorOverlapWeight * overlap(candidate, anchor) : 0;
        for (const QRect& other : open)
            total += overlap(candidate, other);
        return total;
    };
    // The first of the places that cover least: the order above is the order of preference.
    QRect best;
    qint64 bestCost = std::numeric_limits<qint64>::max();
    for (const QRect& candidate : std::as_const(candidates)) {
        const qint64 candidateCost = cost(candidate);
        // Strictly less, so that a later place with the same cost never replaces an earlier one.
        // The anchor adds four candidates, so there is always one to take.
        if (candidateCost < bestCost) {
            best = candidate;
            bestCost = candidateCost;
        }
    }
    return best;
}

// A frame that spans two screens lies wholly in neither, so it gives null and the saved position
// is dropped.
QScreen* TQWindowPlacement::screenHolding(const QRect& frame) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(frame))
            return screen;
    }
    return nullptr;
}

// Prefers the window's own measured decoration, then that of another framed window, then the
// assumed one. Before the first showing only the last two can apply.
QMargins TQWindowPlacement::frameMargins(const QWidget* window) {
    if (isFramed(window))
        return marginsOf(window);
    // Another window of ours already has the decoration this one will get.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && isDecoratedWindow(other) && isFramed(other))
            return marginsOf(other);
    }
    return AssumedFrameMargins;
}

// For a window not framed yet the decoration is estimated, so overlaps are still reckoned with its
// title bar.
QRect TQWindowPlacement::outerFrame(const QWidget* window) {
    return isFramed(window) ? window->frameGeometry() : window->geometry().marginsAdded(frameMargins(window));
}

// `size` is the client size while `framePosition` is the corner of the outer frame, so callers
// holding an outer size must take the margins off first.
void TQWindowPlacement::apply(QWidget* window, QPoint framePosition, QSize size) {
    window->resize(size);
    // A window's position is that of its frame: before the window exists on the display Qt asks the
    // window manager to put the frame there, after it moves the window by the frame it knows. (Moving the
    // native window alone would be undone by the widget's next resize.)
    window->move(framePosition);
}

void TQWindowPlacement::place(QWidget* window, Kind kind, const QWidget* anchor, const QByteArray& saved,
                              bool keepSavedSize) {
    const QMargins margins = frameMargins(window);
    QSize size = window->size();
    if (const std::optional<SavedFrame> frame = decode(saved)) {
        // This size also stays in use when the saved position is refused below, so the window then
        // opens elsewhere at its old size.
        if (keepSavedSize)
            size = frame->size;
        // Tests the frame the window will really have, from the current margins and the chosen
        // size. It can differ from the saved one when the decoration has changed or the saved size
        // isn't kept.
        if (screenHolding(QRect(frame->frame.topLeft(), size.grownBy(margins)))) {
            apply(window, frame->frame.topLeft(), size);
            // Set after the normal position and size, which are what the window returns to when it
            // is no longer maximised.
            if (frame->maximized)
                window->setWindowState(window->windowState() | Qt::WindowMaximized);
            return;
        }
    }
    const bool anchored = anchor && anchor != window;
    const QRect anchorFrame = anchored ? outerFrame(anchor) : QRect();
    QScreen* screen = anchored ? QGuiApplication::screenAt(anchorFrame.center()) : nullptr;
    // The anchor's centre can lie off every screen, when it has been dragged mostly out of view.
    // Its own screen is used then.
    if (!screen)
        screen = anchored ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QList<QRect> open;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        // The anchor is left out because frame() takes it separately and weighs it differently.
        if (other != window && other != anchor && other->isVisible() && isDecoratedWindow(other))
            open.append(outerFrame(other));
    }
    // A widget without a layout can report a hint of -1 by -1, which expandedTo() lifts to the set
    // minimum. The margins make it comparable with the outer sizes.
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize()).grownBy(margins);
    const QRect target =
        frame(kind, size.grownBy(margins), minimum, screen->availableGeometry(), anchorFrame, open);
    apply(window, target.topLeft(), target.size().shrunkBy(margins));
}

// False means that it is too early and the call must be repeated. True means that the matter is
// settled, even where nothing had to move.
bool TQWindowPlacement::keepOnScreen(QWidget* window) {
    if (!isFramed(window))
        return false;
    const QRect frame = window->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = window->screen();
    // The window manager decides the geometry in these states, and resizing would disturb it.
    if (!screen || window->isMaximized() || window->isFullScreen())
        return true;
    const QRect target = fitted(frame, screen->availableGeometry());
    if (target != frame)
        apply(window, target.topLeft(), target.size().shrunkBy(marginsOf(window)));
    return true;
}
