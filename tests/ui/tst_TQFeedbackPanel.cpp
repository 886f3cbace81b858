// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ui/feedback/TQFeedbackPanel.h"

// The support form: the details to report, a button that copies them, and Close.
class tst_TQFeedbackPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFormShowsTheDetailsAndCopiesThem();
};

// Follows the form through one use: it opens with the text handed in, the copy button puts the
// same text on the clipboard, and Close makes the panel let go of it.
void tst_TQFeedbackPanel::theFormShowsTheDetailsAndCopiesThem() {
    TQFeedbackPanel panel;
    panel.showSupportForm(QStringLiteral("crash report text"));
    QDialog* form = panel.supportForm();
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->objectName(), QStringLiteral("supportForm"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Feedback"));
    auto* details = form->findChild<QPlainTextEdit*>(QStringLiteral("supportDetails"));
    QVERIFY(details && details->isReadOnly());
    // The system's details come first, then a line break, then the caller's text.
    QCOMPARE(details->toPlainText(),
             TQFeedbackPanel::systemDetails() + QStringLiteral("\ncrash report text"));

    auto* buttons = form->findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QPushButton* copy = nullptr;
    // Copy Details is found by its label, whereas Close is a standard button the box can look up
    // itself.
    for (QAbstractButton* button : buttons->buttons()) {
        if (button->text() == QStringLiteral("Copy Details"))
            copy = static_cast<QPushButton*>(button);
    }
    QVERIFY(copy);
    copy->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), details->toPlainText());

    buttons->button(QDialogButtonBox::Close)->click();
    // Polled, because the form may be gone only after the event loop has run.
    QTRY_VERIFY(!panel.supportForm());
}

QTEST_MAIN(tst_TQFeedbackPanel)
#include "tst_TQFeedbackPanel.moc"
