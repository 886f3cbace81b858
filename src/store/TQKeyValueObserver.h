// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class TQManagedObject;

// Watches a key path such as "hotkey.hotkeyCombination" from one object and calls back whenever a value on
// the path changes, following the path anew when one of its to-one steps points elsewhere. Destroying the
// observer (or invalidate) stops it.
class TQKeyValueObserver : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void()>;

    TQKeyValueObserver(TQManagedObject* object, const QString& keyPath, Callback callback,
                       QObject* parent = nullptr);
    ~TQKeyValueObserver() override;

    void invalidate();

private:
    void attach();
    void detach();

    QPointer<TQManagedObject> m_root;
    QStringList m_keys;
    Callback m_callback;
    QList<QMetaObject::Connection> m_connections;
};
