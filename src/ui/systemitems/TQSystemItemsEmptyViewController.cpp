// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/systemitems/TQSystemItemsEmptyViewController.h"

#include <QLabel>

#include "ui_TQSystemItemsEmptyViewController.h"

TQSystemItemsEmptyViewController::TQSystemItemsEmptyViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController)
    , m_ui(std::make_unique<Ui::TQSystemItemsEmptyViewController>()) {
    auto* view = new QWidget;
    m_ui->setupUi(view);
    // A quarter larger than the text, which a form can only say in points.
    QFont font = m_ui->systemItemsEmptyTitle->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    m_ui->systemItemsEmptyTitle->setFont(font);
    m_ui->systemItemsEmptyText->setForegroundRole(QPalette::PlaceholderText);
    setView(view);
}

TQSystemItemsEmptyViewController::~TQSystemItemsEmptyViewController() = default;
