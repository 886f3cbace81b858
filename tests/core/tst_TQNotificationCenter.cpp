// SPDX-License-Identifier: GPL-3.0-or-later
#include <thread>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include "core/TQNotificationCenter.h"

// Checks how named notifications reach observers: which ones a post finds by name and sender, what
// removing or destroying an observer does, and how posts from another thread arrive. Each test has
// its own center and counts calls in local variables, so nothing carries over. Handlers of post
// have run by the time it returns, and the tests check their counts right after it;
// postOnMainThread leaves delivery to the main thread's event processing, which the last test must
// therefore let run.
class tst_TQNotificationCenter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deliversByNameAndSender_data();
    void deliversByNameAndSender();
    void removedAndDestroyedObserversGetNothing();
    void handlerMayRemoveItselfWhileDelivering();
    void postOnMainThreadKeepsOrderAndDoesNotWait();
};

void tst_TQNotificationCenter::deliversByNameAndSender_data() {
    QTest::addColumn<QString>("postedName");
    QTest::addColumn<int>("postedSender");
    QTest::addColumn<int>("anySenderCalls");
    QTest::addColumn<int>("senderOneCalls");
    QTest::newRow("name and sender match") << "A" << 1 << 1 << 1;
    QTest::newRow("other sender") << "A" << 2 << 1 << 0;
    QTest::newRow("no sender") << "A" << 0 << 1 << 0;
    QTest::newRow("other name") << "B" << 1 << 0 << 0;
}

void tst_TQNotificationCenter::deliversByNameAndSender() {
    QFETCH(QString, postedName);
    QFETCH(int, postedSender);
    QFETCH(int, anySenderCalls);
    QFETCH(int, senderOneCalls);
    // Only the addresses serve as senders. 1 gives the address the second observer is bound to, 2
    // a different one, and 0 becomes null, not the first element.
    const int senders[] = {0, 1, 2};
    const void* sender = postedSender ? &senders[postedSender] : nullptr;
    TQNotificationCenter center;
    QObject observer;
    int anySender = 0;
    int senderOne = 0;
    QVariantMap received;
    // A null sender here accepts posts from any sender, and also those without one.
    center.addObserver(&observer, QStringLiteral("A"), nullptr, [&](const TQNotification& n) {
        ++anySender;
        received = n.userInfo;
    });
    center.addObserver(&observer, QStringLiteral("A"), &senders[1],
                       [&](const TQNotification&) { ++senderOne; });
    center.post(postedName, sender, {{QStringLiteral("TQItemID"), 7}});
    QCOMPARE(anySender, anySenderCalls);
    QCOMPARE(senderOne, senderOneCalls);
    if (anySenderCalls)
        QCOMPARE(received.value(QStringLiteral("TQItemID")).toInt(), 7);
}

void tst_TQNotificationCenter::removedAndDestroyedObserversGetNothing() {
    TQNotificationCenter center;
    int calls = 0;
    QObject kept;
    // The handlers add 1, 10 and 100, so the sum tells which of them ran.
    center.addObserver(&kept, QStringLiteral("A"), nullptr, [&](const TQNotification&) { ++calls; });
    center.addObserver(&kept, QStringLiteral("B"), nullptr, [&](const TQNotification&) { calls += 10; });
    {
        QObject gone;
        center.addObserver(&gone, QStringLiteral("A"), nullptr, [&](const TQNotification&) { calls += 100; });
    }
    center.removeObserver(&kept, QStringLiteral("B"));
    center.post(QStringLiteral("A"));
    center.post(QStringLiteral("B"));
    QCOMPARE(calls, 1);
    // Without a name, all registrations of the observer go.
    center.removeObserver(&kept);
    center.post(QStringLiteral("A"));
    QCOMPARE(calls, 1);
}

void tst_TQNotificationCenter::handlerMayRemoveItselfWhileDelivering() {
    TQNotificationCenter center;
    QObject observer;
    int calls = 0;
    // The nested post must already find the observer gone; otherwise the handler would call itself
    // without end.
    center.addObserver(&observer, QStringLiteral("A"), nullptr, [&](const TQNotification&) {
        ++calls;
        center.removeObserver(&observer);
        center.post(QStringLiteral("A"));
    });
    center.post(QStringLiteral("A"));
    QCOMPARE(calls, 1);
}

void tst_TQNotificationCenter::postOnMainThreadKeepsOrderAndDoesNotWait() {
    TQNotificationCenter center;
    QObject observer;
    QList<int> order;
    QList<bool> onMainThread;
    center.addObserver(&observer, QStringLiteral("Step"), nullptr, [&](const TQNotification& n) {
        order.append(n.userInfo.value(QStringLiteral("n")).toInt());
        onMainThread.append(QThread::currentThread() == qApp->thread());
    });
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i)
            center.postOnMainThread({QStringLiteral("Step"), nullptr, {{QStringLiteral("n"), i}}});
    });
    // The worker finishes without the main thread ever running its event loop.
    worker.join();
    // Empty, because the main thread sat in join and a handler run on the worker would have filled
    // the list.
    QVERIFY(order.isEmpty());
    // The macro processes events while it waits, which lets the queued posts through.
    QTRY_COMPARE(order.size(), 50);
    for (int i = 0; i < 50; ++i)
        QCOMPARE(order.at(i), i);
    QVERIFY(!onMainThread.contains(false));
}

QTEST_GUILESS_MAIN(tst_TQNotificationCenter)
#include "tst_TQNotificationCenter.moc"
