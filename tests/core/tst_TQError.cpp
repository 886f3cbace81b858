// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "core/TQError.h"

// Checks how error values are built and read back: the factory functions that fill in domain, code
// and texts, the way a list of detail errors is folded into one error, and the underlying error
// attached to another. Each test builds its own values and shares nothing with the rest, so their
// order does not matter. Qt Test feeds detailedError the rows of detailedError_data one at a time.
class tst_TQError : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorCarriesDomainCodeDescriptionAndReason();
    void errorWithoutReasonHasNone();
    void detailedError_data();
    void detailedError();
    void underlyingErrorIsKept();
};

void tst_TQError::errorCarriesDomainCodeDescriptionAndReason() {
    const TQError error =
        TQError::errorWithCode(4, QStringLiteral("Failed opening x!"), QStringLiteral("gone"));
    // The factory is given no domain, so this pins the one it fills in itself.
    QCOMPARE(error.domain(), QStringLiteral("Dawnly"));
    QCOMPARE(error.code(), 4);
    QCOMPARE(error.localizedDescription(), QStringLiteral("Failed opening x!"));
    QCOMPARE(error.localizedFailureReason(), QStringLiteral("gone"));
    QVERIFY(!error.hasDetailedErrors());
    QVERIFY(!error.osStatus().has_value());
}

void tst_TQError::errorWithoutReasonHasNone() {
    const TQError error = TQError::errorWithCode(1, QStringLiteral("Save failed"));
    QVERIFY(error.localizedFailureReason().isEmpty());
    // Without a reason the log text is the bare description, with no separator left behind it.
    QCOMPARE(error.logDescription(), QStringLiteral("Save failed"));
}

void tst_TQError::detailedError_data() {
    QTest::addColumn<int>("detailCount");
    QTest::addColumn<bool>("expectSelf");
    QTest::newRow("no details") << 0 << true;
    QTest::newRow("one detail") << 1 << false;
    QTest::newRow("two details") << 2 << true;
    QTest::newRow("five details") << 5 << true;
}

void tst_TQError::detailedError() {
    QFETCH(int, detailCount);
    QFETCH(bool, expectSelf);
    QList<TQError> details;
    // Codes run up from 100, so five details carry 100 to 104 and a lost or reordered one shows in
    // the list comparison.
    for (int i = 0; i < detailCount; ++i)
        details.append(TQError(QStringLiteral("Other"), 100 + i, QStringLiteral("detail %1").arg(i)));

    const TQError error =
        TQError::detailedErrorWithCode(6, QStringLiteral("Adding failed"), QStringLiteral("why"), details);
    if (!expectSelf) {
        // One detail is the error itself, with its own domain and code.
        QCOMPARE(error, details.first());
        QCOMPARE(error.domain(), QStringLiteral("Other"));
        QCOMPARE(error.code(), 100);
        return;
    }
    QCOMPARE(error.domain(), QStringLiteral("Dawnly"));
    QCOMPARE(error.code(), 6);
    QCOMPARE(error.localizedDescription(), QStringLiteral("Adding failed"));
    QCOMPARE(error.localizedFailureReason(), QStringLiteral("why"));
    QCOMPARE(error.hasDetailedErrors(), detailCount > 0);
    QCOMPARE(error.detailedErrors(), details);
}

void tst_TQError::underlyingErrorIsKept() {
    TQError error = TQError::errorWithCode(1, QStringLiteral("Save failed"));
    error.setUnderlyingError(TQError(QStringLiteral("SQLite"), 13, QStringLiteral("disk full")));
    // Checking a copy shows that the underlying error travels with the error that holds it.
    TQError copy = error;
    QVERIFY(copy.underlyingError());
    QCOMPARE(copy.underlyingError()->code(), 13);
    QCOMPARE(copy.underlyingError()->localizedDescription(), QStringLiteral("disk full"));
}

QTEST_GUILESS_MAIN(tst_TQError)
#include "tst_TQError.moc"
