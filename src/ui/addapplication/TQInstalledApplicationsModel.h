// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>

#include "system/TQInstalledApplications.h"

// The installed applications as a list a user picks from: each by its name and icon, dragged out as its
// desktop entry's file, so that the main list takes it like a file from the file manager.
class TQInstalledApplicationsModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TQInstalledApplicationsModel)

public:
    enum Role {
        PathRole = Qt::UserRole + 1,
        // What a search looks in: the name, the generic name and the desktop-file id.
        SearchRole,
    };

    explicit TQInstalledApplicationsModel(QObject* parent = nullptr);

    // Reads the applications folders again.
    void reload(const QStringList& folders = TQInstalledApplications::applicationFolders());

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    QList<TQInstalledApplications::Application> m_applications;
};
