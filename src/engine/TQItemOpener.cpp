// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TQItemOpener.h"

#include <QFileInfo>
#include <QUrl>

#include "core/TQConveniences.h"
#include "core/TQNotificationCenter.h"
#include "core/TQWorkspace.h"
#include "engine/TQItemsNotifications.h"
#include "model/DBLoginItem.h"
#include "system/TQSessionBus.h"

// Opens items directly and shows files in the file manager, outside the login run. A failing item
// does not stop the ones after it: its failure is logged, posted in the record form of the items
// notifications, and turns the overall result false. Revealing asks the file manager over the
// session bus first and falls back to opening the containing folder.
TQ_DEFINE_LOGGER(TQItemOpener)

using namespace TQItemsNotifications;

TQItemOpener::TQItemOpener(const void* sender)
    : m_sender(sender) {}

bool TQItemOpener::openItems(const QList<DBLoginItem*>& items) {
    TQ_LOG_INFO(QStringLiteral("Opening %1 items...").arg(items.size()));
    bool allOpened = true;
    for (DBLoginItem* item : items) {
        // A null entry is passed over and does not count as a failure.
        if (!item)
            continue;
        TQError error;
        if (item->execute(&error))
            continue;
        allOpened = false;
        TQ_LOG_ERROR(QStringLiteral("Failed opening %1, error was %2!")
                         .arg(item->niceDisplayName(), error.logDescription()));
        QVariantMap failure = itemRecord(item->objectID(), item->niceDisplayName(), item->fullPath());
        setError(failure, error);
        tq::notificationCenter()->post(ControllerItemExecutionDidFail, m_sender, failure);
    }
    TQ_LOG_VERBOSE(QStringLiteral("Finished opening items."));
    return allOpened;
}

bool TQItemOpener::revealPathInFinder(const QString& path) {
    TQ_LOG_INFO(QStringLiteral("Revealing %1 in file manager...").arg(path));
    bool shown = false;
    // The file manager is another process with its own current folder, so a relative path would
    // mean nothing to it.
    if (!QFileInfo(path).isAbsolute()) {
        TQ_LOG_ERROR(QStringLiteral("Can't reveal %1 because it is no absolute path!").arg(path));
    } else {
        const QString fileManager = QStringLiteral("org.freedesktop.FileManager1");
        const TQSessionBus::Reply reply = TQSessionBus::call(
            fileManager, QStringLiteral("/org/freedesktop/FileManager1"), fileManager,
            QStringLiteral("ShowItems"),
            {QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)}, QString()}, 5000);
        shown = reply.ok;
        if (!shown)
            TQ_LOG_INFO(QStringLiteral("No file manager showed %1 (%2), opening its folder...")
                            .arg(path, reply.errorMessage));
        if (!shown) {
            // The parent is taken from the path's text, "/home/u/a.txt" giving "/home/u", so the
            // folder can be opened even when the file itself is gone.
            const QString folder = QFileInfo(path).absolutePath();
            const TQLaunchResult result = tq::workspace()->openItem(folder, 0);
            shown = result.ok;
            if (!shown)
                TQ_LOG_ERROR(
                    QStringLiteral("Failed opening folder %1, error was %2!").arg(folder, result.message));
        }
    }
    TQ_LOG_VERBOSE(QStringLiteral("Finished revealing path in file manager."));
    return shown;
}
