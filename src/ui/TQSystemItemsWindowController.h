#pragma once

#include "ui/TQWindowControllerBase.h"

#include <QList>

class QLabel;
class QListWidget;
class QPushButton;

// The system items panel: the autostart entries that wait for the user's decision, and those the user
// left to the session; new entries can be imported into Dawnly or ignored.
class TQSystemItemsWindowController : public TQWindowControllerBase {
    Q_OBJECT

public:
    TQSystemItemsWindowController();

    QList<TQSystemItem> newItems() const { return m_newItems; }
    QList<TQSystemItem> selectedNewItems() const;
    // The selected new entries that are valid applications.
    QList<TQSystemItem> importableSelection() const;

    void itemsHandlerItemsRequireAttention(TQApplicationItemsHandler* handler,
                                           const std::optional<QList<TQSystemItem>>& attention,
                                           const std::optional<QList<TQSystemItem>>& ignored,
                                           const TQError& error) override;

private:
    void importSelection();
    void ignoreSelection();
    void selectFirstNewItem();
    void updateButtons();

    QList<TQSystemItem> m_newItems;
    QList<TQSystemItem> m_ignoredItems;
    QListWidget* m_list = nullptr;
    QLabel* m_message = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_ignore = nullptr;
};
