// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/addapplication/TQInstalledApplicationsModel.h"

#include <algorithm>

#include <QMimeData>
#include <QUrl>

#include "engine/TQPasteboardData.h"
#include "ui/cells/TQImageTextFieldCell.h"

TQInstalledApplicationsModel::TQInstalledApplicationsModel(QObject* parent)
    : QAbstractListModel(parent) {}

void TQInstalledApplicationsModel::reload(const QStringList& folders) {
    beginResetModel();
    m_applications = TQInstalledApplications::list(folders);
    endResetModel();
}

int TQInstalledApplicationsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_applications.size());
}

QVariant TQInstalledApplicationsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_applications.size())
        return {};
    const TQInstalledApplications::Application& application = m_applications.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return application.name;
    case Qt::AccessibleTextRole:
        return application.genericName.isEmpty()
                   ? application.name
                   : QStringLiteral("%1, %2").arg(application.name, application.genericName);
    case Qt::DecorationRole:
        return TQImageTextFieldCell::iconFromValue(application.icon);
    case Qt::ToolTipRole:
        return application.genericName.isEmpty()
                   ? application.path
                   : application.genericName + QLatin1Char('\n') + application.path;
    case PathRole:
        return application.path;
    case SearchRole:
        return QStringList{application.name, application.genericName, application.id}.join(QLatin1Char('\n'));
    default:
        return {};
    }
}

Qt::ItemFlags TQInstalledApplicationsModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractListModel::flags(index);
    return index.isValid() ? flags | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren : flags;
}

QStringList TQInstalledApplicationsModel::mimeTypes() const {
    return {TQPasteboardData::FileNamesType};
}

QMimeData* TQInstalledApplicationsModel::mimeData(const QModelIndexList& indexes) const {
    QModelIndexList sorted = indexes;
    std::sort(sorted.begin(), sorted.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QList<QUrl> urls;
    for (const QModelIndex& index : std::as_const(sorted))
        urls.append(QUrl::fromLocalFile(index.data(PathRole).toString()));
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

Qt::DropActions TQInstalledApplicationsModel::supportedDragActions() const {
    return Qt::CopyAction;
}
