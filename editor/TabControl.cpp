/*
 * Keeps a tab bar along the bottom edge of a vertical column; SetClient puts the one client widget
 * above it, where it takes all spare height while the tabs switch.
 */
#include "editor/TabControl.h"

#include <QTabBar>
#include <QVBoxLayout>

TTabControl::TTabControl(QWidget* parent)
    : QWidget(parent), tabs_(new QTabBar(this))
{
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setDrawBase(true);
    tabs_->setExpanding(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(0);
    column->addWidget(tabs_);
}

void TTabControl::SetClient(QWidget* client)
{
    // The cast relies on the constructor having given this widget a QVBoxLayout; inserting at 0
    // with stretch 1 places the client above the tab bar and gives it all extra height.
    auto* column = static_cast<QVBoxLayout*>(layout());
    column->insertWidget(0, client, 1);
}
