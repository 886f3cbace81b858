/*
 * Builds a static view once, in the constructor: a large bold title over a wrapped, dimmed text
 * that says how to add items, handed to the base class at the end.
 */
#include "ui/TQEmptyItemsViewController.h"

#include <QLabel>
#include <QVBoxLayout>

TQEmptyItemsViewController::TQEmptyItemsViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("emptyItemsView"));
    auto* layout = new QVBoxLayout(view);
    auto* title = new QLabel(tr("No Login Items"), view);
    title->setObjectName(QStringLiteral("emptyItemsTitle"));
    QFont font = title->font();
    // Scales the default size, so 10 pt becomes 14 pt and the title follows the user's font.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(tr("Add the applications, documents and scripts to open at login with "
                               "File ▸ Add Items…, or take over entries of the autostart list in the "
                               "Autostart Items panel."),
                            view);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setForegroundRole(QPalette::PlaceholderText);
    // Equal stretches above and below keep the two labels in the middle of the height.
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addStretch();
    layout->setContentsMargins(32, 24, 32, 24);
    setView(view);
}
