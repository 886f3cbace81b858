// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>

#include "ui/main/TQPathControl.h"

namespace {

// The single character that stands for folders left out, and for the cut in a shortened name.
const QString Mark = QStringLiteral("…");

// The room that `texts` take when shown in a row, as the bar separates them.
qreal rowWidth(const QFontMetricsF& metrics, const QStringList& texts) {
    // Measures the joined text as a whole, separators included, so the room in a test follows the
    // font in use and not fixed pixel numbers.
    return metrics.horizontalAdvance(texts.join(TQPathControl::Separator));
}

// The paths the bar answers for, from left to right, each once.
QStringList pathsAcross(const TQPathControl& control) {
    // Asks for each pixel along the middle of the bar. Places that answer with no path are
    // skipped, and neighbouring pixels with the same path count once.
    QStringList paths;
    for (int x = 0; x < control.width(); ++x) {
        const QString path = control.pathAt(QPoint(x, control.height() / 2));
        if (!path.isEmpty() && (paths.isEmpty() || paths.constLast() != path))
            paths.append(path);
    }
    return paths;
}

} // namespace

// Tests the shortening twice: as a plain function of path, font and room, and in a real control,
// where the names shown must also answer to the mouse with the right paths.
class tst_TQPathControl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void thePathShortensOnlyWhenItDoesNotFit_data();
    void thePathShortensOnlyWhenItDoesNotFit();
    void aNameTooLongForTheBarIsShortenedInItsMiddle();
    void eachShownNameAnswersForItsOwnFolder();
    void aNarrowBarStillNamesTheFile();
};

// Each row states the room as texts to be measured plus a few pixels, so the limits are exact with
// whatever font the test runs.
void tst_TQPathControl::thePathShortensOnlyWhenItDoesNotFit_data() {
    QTest::addColumn<QString>("path");
    // The room is that of these texts in a row, plus some pixels (negative: fewer).
    QTest::addColumn<QStringList>("room");
    QTest::addColumn<qreal>("extra");
    QTest::addColumn<QStringList>("shown");
    const QString alpha = QStringLiteral("/home/ann/alpha");
    const QStringList whole{QStringLiteral("home"), QStringLiteral("ann"), QStringLiteral("alpha")};
    QTest::newRow("plenty of room") << alpha << whole << 200.0 << whole;
    QTest::newRow("exactly the room of the whole path") << alpha << whole << 0.0 << whole;
    // The whole path needs one pixel more than there is, so "home" gives way to the mark while the
    // folder nearest the name stays.
    QTest::newRow("one pixel short drops the first folder")
        << alpha << whole << -1.0 << QStringList{Mark, QStringLiteral("ann"), QStringLiteral("alpha")};
    QTest::newRow("a hidden folder's name stays whole")
        << QStringLiteral("/home/ann/.config")
        << QStringList{QStringLiteral("home"), QStringLiteral("ann"), QStringLiteral(".config")} << 0.0
        << QStringList{QStringLiteral("home"), QStringLiteral("ann"), QStringLiteral(".config")};
    // The room is that of the result itself, with 2 pixels to spare: home, ann and Documents are
    // left out, in that order.
    QTest::newRow("folders go from the left")
        << QStringLiteral("/home/ann/Documents/Scripts/alpha")
        << QStringList{Mark, QStringLiteral("Scripts"), QStringLiteral("alpha")} << 2.0
        << QStringList{Mark, QStringLiteral("Scripts"), QStringLiteral("alpha")};
    // The long folder does not fit into the room of "home" and "ann", so it goes too, although it
    // stands right before the name.
    QTest::newRow("a long folder gives way to a short name")
        << QStringLiteral("/home/ann/a-folder-with-a-long-name-indeed/b")
        << QStringList{QStringLiteral("home"), QStringLiteral("ann")} << 0.0
        << QStringList{Mark, QStringLiteral("b")};
    // One pixel beyond the name is too little for the mark and its separator, and the name matters
    // more than the mark.
    QTest::newRow("the name alone when the mark does not fit beside it")
        << alpha << QStringList{QStringLiteral("alpha")} << 1.0 << QStringList{QStringLiteral("alpha")};
    QTest::newRow("a file at the root") << QStringLiteral("/alpha") << QStringList{QStringLiteral("alpha")}
                                        << 0.0 << QStringList{QStringLiteral("alpha")};
}

void tst_TQPathControl::thePathShortensOnlyWhenItDoesNotFit() {
    QFETCH(QString, path);
    QFETCH(QStringList, room);
    QFETCH(qreal, extra);
    QFETCH(QStringList, shown);
    const QFontMetricsF metrics(QApplication::font());
    // The room is computed with the same metrics that the function gets; with others the cases at
    // the exact limit would not hold.
    QCOMPARE(TQPathControl::shownNames(path, metrics, rowWidth(metrics, room) + extra), shown);
}

void tst_TQPathControl::aNameTooLongForTheBarIsShortenedInItsMiddle() {
    const QFontMetricsF metrics(QApplication::font());
    const QString name = QStringLiteral("a-rather-long-script-name.sh");
    // One pixel less than the full name needs, the smallest shortage that forces a cut.
    const qreal room = metrics.horizontalAdvance(name) - 1;
    const QStringList shown = TQPathControl::shownNames(QStringLiteral("/home/ann/") + name, metrics, room);
    // The name stands alone: no folder and no separate mark beside it. The mark is inside the
    // name, and both its beginning and its ending ".sh" stay readable.
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.constFirst().contains(Mark));
    QVERIFY(shown.constFirst().startsWith(QLatin1Char('a')));
    QVERIFY(shown.constFirst().endsWith(QStringLiteral(".sh")));
    QVERIFY(metrics.horizontalAdvance(shown.constFirst()) <= room);
}

void tst_TQPathControl::eachShownNameAnswersForItsOwnFolder() {
    TQPathControl control;
    // Wide enough for the whole path, so each of the four names is shown and can be asked for.
    control.resize(1000, 30);
    control.setPath(QStringLiteral("/home/ann/.config/alpha"));
    QCOMPARE(control.shownNames(), (QStringList{QStringLiteral("home"), QStringLiteral("ann"),
                                                QStringLiteral(".config"), QStringLiteral("alpha")}));
    // Each name answers with the path up to and including itself, so the paths grow from left to
    // right.
    QCOMPARE(pathsAcross(control),
             (QStringList{QStringLiteral("/home"), QStringLiteral("/home/ann"),
                          QStringLiteral("/home/ann/.config"), QStringLiteral("/home/ann/.config/alpha")}));
    QSignalSpy clicked(&control, &TQPathControl::pathDoubleClicked);
    int x = 0;
    // Finds the first pixel that belongs to "ann", wherever the font puts it. The click then goes
    // one pixel further in, off the border to "home".
    while (x < control.width() && control.pathAt(QPoint(x, 15)) != QStringLiteral("/home/ann"))
        ++x;
    QTest::mouseDClick(&control, Qt::LeftButton, Qt::NoModifier, QPoint(x + 1, 15));
    // One double click gives one signal, and it carries the folder's path, not that of the whole
    // bar.
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("/home/ann"));
}

void tst_TQPathControl::aNarrowBarStillNamesTheFile() {
    TQPathControl control;
    control.setPath(QStringLiteral("/home/ann/.config/autostart/alpha"));
    const QFontMetricsF metrics(control.font());
    // Room for the mark and the name, not for the folder before it.
    control.resize(int(rowWidth(metrics, {Mark, QStringLiteral("alpha")})) + 30, 30);
    QCOMPARE(control.shownNames(), (QStringList{Mark, QStringLiteral("alpha")}));
    // The mark answers for no path, so the name is the only thing in the bar that can be hit, and
    // it still gives the full path although the folders are not shown.
    QCOMPARE(pathsAcross(control), QStringList{QStringLiteral("/home/ann/.config/autostart/alpha")});
}

QTEST_MAIN(tst_TQPathControl)
#include "tst_TQPathControl.moc"
