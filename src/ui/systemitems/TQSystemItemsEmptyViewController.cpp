#include "ui/systemitems/TQSystemItemsEmptyViewController.h"

#include <QLabel>
#include <QVBoxLayout>

TQSystemItemsEmptyViewController::TQSystemItemsEmptyViewController(TQWindowControllerBase* windowController)
    : TQViewControllerBase(windowController) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("systemItemsEmptyView"));
    auto* layout = new QVBoxLayout(view);
    auto* title = new QLabel(tr("Nothing to Decide"), view);
    title->setObjectName(QStringLiteral("systemItemsEmptyTitle"));
    QFont font = title->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(tr("When another program adds an entry to the autostart list, it shows here, and "
                               "you choose whether Dawnly opens it or the session does."),
                            view);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setForegroundRole(QPalette::PlaceholderText);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addStretch();
    layout->setContentsMargins(24, 24, 24, 24);
    setView(view);
}
