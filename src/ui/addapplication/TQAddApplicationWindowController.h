// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QStringList>

#include "core/TQLogger.h"
#include "ui/framework/TQWindowControllerBase.h"

class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class TQInstalledApplicationsModel;
namespace Ui {
class TQAddApplicationWindowController;
}

// File ▸ Add Application…: the installed applications by name and icon, searched as one types; the chosen
// ones become login items at the end of the list, or where they are dropped in it.
class TQAddApplicationWindowController final : public TQWindowControllerBase {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TQAddApplicationWindowController)
    TQ_DECLARE_LOGGER

public:
    TQAddApplicationWindowController();
    ~TQAddApplicationWindowController() override;

    // Reads the applications folders again and starts with an empty search.
    void showWindow() override;

    QLineEdit* searchField() const;
    QListView* applicationsList() const;
    QPushButton* addButton() const { return m_addButton; }
    TQInstalledApplicationsModel* applicationsModel() const { return m_model; }
    // The desktop entries of the chosen applications, in the list's order.
    QStringList chosenPaths() const;
    // Adds the chosen applications at the end of the login items and closes the window.
    void addChosen();

private:
    void search(const QString& text);
    void updateStates();

    std::unique_ptr<Ui::TQAddApplicationWindowController> m_ui;
    TQInstalledApplicationsModel* m_model = nullptr;
    QSortFilterProxyModel* m_filter = nullptr;
    QPushButton* m_addButton = nullptr;
};
