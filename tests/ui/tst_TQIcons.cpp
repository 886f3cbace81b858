// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' icons: each comes from the desktop's icon theme by its standard name, falls back to one of
// Dawnly's own where the theme has none, and the About box shows Dawnly's icon.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include "support/TQTestFiles.h"
#include "ui/framework/TQIcons.h"
#include "ui/framework/TQMessageBoxAlertRunner.h"

using IconFunction = QIcon (*)();
// Declaring the pointer type to Qt's meta-type system lets it be a column of a test table, so
// addColumn, the rows and QFETCH can carry the TQIcons function itself.
Q_DECLARE_METATYPE(IconFunction)

class tst_TQIcons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void themeIconByStandardName_data();
    void themeIconByStandardName();
    void fallbackWithoutTheme_data();
    void fallbackWithoutTheme();
    void aboutBoxShowsDawnlysIcon();

private:
    // The one folder icon themes are searched in. initTestCase sets it once; cleanup removes it
    // with its contents after each row, so a row starts without the theme of the row before.
    QString m_themes;
};

namespace {

constexpr int Size = 32;

// Comparing images also compares their formats, so each goes through the same size and the same
// 32-bit format with alpha first. An icon with nothing to draw gives a null image, which the tests
// check for.
QImage imageOf(const QIcon& icon) {
    return icon.pixmap(Size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// An icon theme of one icon, a plain square of the colour, under `folder`. The theme is named after the
// icon: the icon loader remembers what it found in a theme by the theme's name.
bool writeTheme(const QString& folder, const QString& name, const QString& context, const QColor& colour) {
    const QString theme = folder + u'/' + name;
    // The folder has to be listed under Directories and described in a section of the same name,
    // or the loader does not look in it. For list-remove in actions, both say 32x32/actions.
    if (!TQTestFiles::writeFile(theme + QStringLiteral("/index.theme"),
                                "[Icon Theme]\nName=" + name.toUtf8() + "\nDirectories=32x32/" +
                                    context.toUtf8() + "\n\n[32x32/" + context.toUtf8() +
                                    "]\nSize=32\nType=Fixed\n"))
        return false;
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(colour);
    // QImage::save creates no folders, so the path is made first. A failure of either step makes
    // the result false.
    return QDir().mkpath(theme + QStringLiteral("/32x32/") + context) &&
           image.save(theme + QStringLiteral("/32x32/") + context + u'/' + name + QStringLiteral(".png"));
}

} // namespace

void tst_TQIcons::initTestCase() {
    m_themes = TQTestFiles::root() + QStringLiteral("/icons");
    // This replaces the search paths instead of adding to them, so the themes found there are the
    // ones the tests write.
    QIcon::setThemeSearchPaths({m_themes});
}

void tst_TQIcons::cleanup() {
    QDir(m_themes).removeRecursively();
    // Nothing is ever written under this theme name here, so fallbackWithoutTheme starts with no
    // theme of the test's own.
    QIcon::setThemeName(QStringLiteral("hicolor"));
}

void tst_TQIcons::themeIconByStandardName_data() {
    QTest::addColumn<IconFunction>("icon");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("context");
    // The cast gives the value exactly the type of the first column, which QTest checks as the row
    // is filled.
    QTest::newRow("Dawnly") << IconFunction(&TQIcons::application) << QStringLiteral("org.dawnly.Dawnly")
                            << QStringLiteral("apps");
    QTest::newRow("General pane") << IconFunction(&TQIcons::generalPreferences)
                                  << QStringLiteral("preferences-system") << QStringLiteral("categories");
    QTest::newRow("Appearance pane") << IconFunction(&TQIcons::appearancePreferences)
                                     << QStringLiteral("preferences-desktop-theme") << QStringLiteral("apps");
    QTest::newRow("Ignored Items pane")
        << IconFunction(&TQIcons::ignoredItems) << QStringLiteral("list-remove") << QStringLiteral("actions");
}

void tst_TQIcons::themeIconByStandardName() {
    QFETCH(IconFunction, icon);
    QFETCH(QString, name);
    QFETCH(QString, context);
    QVERIFY(writeTheme(m_themes, name, context, Qt::magenta));
    // The theme is complete on disk before it is named, since naming it is what sends the loader
    // to its files.
    QIcon::setThemeName(name);
    const QImage image = imageOf(icon());
    QVERIFY(!image.isNull());
    QCOMPARE(image.pixelColor(Size / 2, Size / 2), QColor(Qt::magenta));
}

void tst_TQIcons::fallbackWithoutTheme_data() {
    // The same icons serve for both tests; fallbackWithoutTheme leaves the name and context
    // columns unread.
    themeIconByStandardName_data();
}

// With no theme that has it, the icon is still there, and is not the style's error or stop sign.
void tst_TQIcons::fallbackWithoutTheme() {
    QFETCH(IconFunction, icon);
    const QImage image = imageOf(icon());
    QVERIFY(!image.isNull());
    QVERIFY(image != imageOf(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)));
    QVERIFY(image != imageOf(QApplication::style()->standardIcon(QStyle::SP_BrowserStop)));
    int drawn = 0;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x)
            drawn += int(image.pixelColor(x, y).alpha() > 128);
    }
    // A blank or nearly blank picture fails: of 32 × 32 = 1024 pixels, more than 102 have to be
    // over half opaque.
    QVERIFY2(drawn > Size * Size / 10, qPrintable(QStringLiteral("%1 pixels drawn").arg(drawn)));
}

void tst_TQIcons::aboutBoxShowsDawnlysIcon() {
    QImage shown;
    // runAlert blocks in the box's own event loop, so the look at the box is queued beforehand and
    // runs inside that loop. Rejecting the box lets runAlert return, and by then `shown` holds the
    // picture.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        box->reject();
    });
    TQAlert alert;
    alert.style = TQAlert::Style::About;
    alert.message = QStringLiteral("Dawnly");
    alert.buttons = {QStringLiteral("Close")};
    TQMessageBoxAlertRunner().runAlert(alert, nullptr);
    QVERIFY(!shown.isNull());
    const int extent = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    QVERIFY2(shown.width() >= extent && shown.height() >= extent,
             qPrintable(QStringLiteral("%1×%2").arg(shown.width()).arg(shown.height())));
    // Dawnly's icon is drawn at the size the box used, so the comparison below is pixel for pixel.
    const QImage dawnly =
        TQIcons::application().pixmap(shown.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown, dawnly);
}

QTEST_MAIN(tst_TQIcons)
#include "tst_TQIcons.moc"
