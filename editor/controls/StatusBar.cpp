/*
 * Builds a row of sunken plain-text labels, one for each given width. PanelText and SetPanelText
 * read and set them by position, and at() throws std::out_of_range for a bad index.
 */
#include "editor/controls/StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

TStatusBar::TStatusBar(const std::vector<int>& panelWidths, QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 1, 0, 1);
    row->setSpacing(2);
    for (size_t i = 0; i < panelWidths.size(); ++i) {
        auto* panel = new QLabel(this);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // The last panel reaches to the bar's right edge; no text widens a panel.
        if (i + 1 < panelWidths.size()) {
            // Every panel except the last has exactly its given width.
            panel->setFixedWidth(panelWidths[i]);
        } else {
            panel->setMinimumWidth(panelWidths[i]);
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        }
        panel->setTextFormat(Qt::PlainText);
        // The names follow position: Panel0, Panel1 and so on.
        panel->setObjectName(QStringLiteral("Panel%1").arg(panels_.size()));
        // Only the last panel has stretch 1. With widths {100, 200} the first panel is exactly 100
        // pixels and the second is at least 200 and takes whatever is left.
        row->addWidget(panel, i + 1 < panelWidths.size() ? 0 : 1);
        panels_.push_back(panel);
    }
}

QString TStatusBar::PanelText(int index) const
{
    return panels_.at(index)->text();
}

void TStatusBar::SetPanelText(int index, const QString& text)
{
    panels_.at(index)->setText(text);
}
