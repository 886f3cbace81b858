// SPDX-License-Identifier: GPL-3.0-or-later
// Dawnly's light and dark looks, as the controls are drawn in them: an unchecked check box has an edge that
// stands out from the window, a disabled control does not look like an enabled one, and the colours named by
// meaning differ between the looks and read on their palette.

#include <cmath>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "ui/framework/TQColorScheme.h"

Q_DECLARE_METATYPE(TQColorScheme::Role)

class tst_TQColorScheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase();
    void uncheckedCheckBoxHasVisibleEdge_data();
    void uncheckedCheckBoxHasVisibleEdge();
    void disabledSliderLosesItsHighlight_data();
    void disabledSliderLosesItsHighlight();
    void namedColoursFollowTheLook_data();
    void namedColoursFollowTheLook();
};

namespace {

double luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// How much brighter the brighter colour is, as the accessibility guidelines count it (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The widget as the style draws it, in its own pixels.
QImage rendered(QWidget& widget) {
    widget.ensurePolished();
    widget.resize(widget.sizeHint().expandedTo(QSize(120, 30)));
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels of the colour's hue and about its saturation: the colour itself and the shades a style draws of it.
int pixelsOfHue(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int hue = std::abs(pixel.hsvHue() - color.hsvHue());
            if (pixel.hsvHue() >= 0 && std::min(hue, 360 - hue) <= 15 &&
                pixel.hsvSaturationF() >= color.hsvSaturationF() / 2 && pixel.valueF() >= 0.2)
                ++count;
        }
    }
    return count;
}

} // namespace

void tst_TQColorScheme::cleanupTestCase() {
    TQColorScheme::apply(QStringLiteral("system"));
}

void tst_TQColorScheme::uncheckedCheckBoxHasVisibleEdge_data() {
    QTest::addColumn<QString>("scheme");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
}

// Along every side of the box, nearly every step meets a pixel near the edge that a user tells from the
// window: three to one, the least the guidelines ask of a control's outline.
void tst_TQColorScheme::uncheckedCheckBoxHasVisibleEdge() {
    QFETCH(QString, scheme);
    TQColorScheme::apply(scheme);
    QCOMPARE(TQColorScheme::isDark(), scheme == QLatin1String("dark"));
    QCheckBox box;
    const QImage image = rendered(box);
    QStyleOptionButton option;
    option.initFrom(&box);
    const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    QVERIFY(indicator.width() > 6 && indicator.height() > 6);
    const QColor window = box.palette().color(QPalette::Window);
    QVERIFY(contrast(image.pixelColor(image.width() - 1, image.height() / 2), window) < 1.05);

    const auto strongest = [&](int x, int y, int dx, int dy) {
        double best = 1.0;
        for (int step = -1; step <= 2; ++step) {
            const QPoint at(x + dx * step, y + dy * step);
            if (image.rect().contains(at))
                best = std::max(best, contrast(image.pixelColor(at), window));
        }
        return best;
    };
    int steps = 0;
    int seen = 0;
    for (int x = indicator.left() + 2; x <= indicator.right() - 2; ++x) {
        steps += 2;
        seen += int(strongest(x, indicator.top(), 0, 1) >= 3.0) +
                int(strongest(x, indicator.bottom(), 0, -1) >= 3.0);
    }
    for (int y = indicator.top() + 2; y <= indicator.bottom() - 2; ++y) {
        steps += 2;
        seen += int(strongest(indicator.left(), y, 1, 0) >= 3.0) +
                int(strongest(indicator.right(), y, -1, 0) >= 3.0);
    }
    QVERIFY2(seen * 10 >= steps * 9,
             qPrintable(QStringLiteral("%1 of %2 steps along the edge stand out").arg(seen).arg(steps)));
}

void tst_TQColorScheme::disabledSliderLosesItsHighlight_data() {
    uncheckedCheckBoxHasVisibleEdge_data();
}

// An enabled slider fills its groove up to the handle with the highlight; a disabled one shows none of it.
void tst_TQColorScheme::disabledSliderLosesItsHighlight() {
    QFETCH(QString, scheme);
    TQColorScheme::apply(scheme);
    QSlider slider(Qt::Horizontal);
    slider.setRange(0, 10);
    slider.setValue(8);
    slider.setMinimumWidth(200);
    const QColor highlight = slider.palette().color(QPalette::Active, QPalette::Highlight);
    const QImage enabled = rendered(slider);
    slider.setEnabled(false);
    const QImage disabled = rendered(slider);
    QVERIFY(highlight.hsvSaturationF() > 0.3);
    QVERIFY2(pixelsOfHue(enabled, highlight) > 50,
             qPrintable(QStringLiteral("%1 highlighted pixels").arg(pixelsOfHue(enabled, highlight))));
    QCOMPARE(pixelsOfHue(disabled, highlight), 0);
    QVERIFY(enabled != disabled);
}

void tst_TQColorScheme::namedColoursFollowTheLook_data() {
    QTest::addColumn<TQColorScheme::Role>("role");
    QTest::addColumn<QPalette::ColorRole>("under");
    QTest::addColumn<double>("least");
    QTest::newRow("failure on the base") << TQColorScheme::Role::Failure << QPalette::Base << 4.5;
    QTest::newRow("control edge on the window")
        << TQColorScheme::Role::ControlEdge << QPalette::Window << 3.0;
    QTest::newRow("missing item under the text") << TQColorScheme::Role::MissingItem << QPalette::Text << 4.5;
}

// Each named colour reads on the palette of its own look: a failure as text on the list, an edge beside the
// window, a missing row's fill under the list's text.
void tst_TQColorScheme::namedColoursFollowTheLook() {
    QFETCH(TQColorScheme::Role, role);
    QFETCH(QPalette::ColorRole, under);
    QFETCH(double, least);
    QVERIFY(TQColorScheme::color(role, true) != TQColorScheme::color(role, false));
    for (const QString& scheme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        TQColorScheme::apply(scheme);
        const QColor color = TQColorScheme::color(role);
        QCOMPARE(color, TQColorScheme::color(role, scheme == QLatin1String("dark")));
        const double measured = contrast(color, QApplication::palette().color(under));
        QVERIFY2(measured >= least, qPrintable(QStringLiteral("%1: %2").arg(scheme).arg(measured)));
    }
}

QTEST_MAIN(tst_TQColorScheme)
#include "tst_TQColorScheme.moc"
