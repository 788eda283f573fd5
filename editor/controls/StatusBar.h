#pragma once
// A status bar of sunken text panels, left to right; the last one takes the rest of the bar.
#include <QWidget>

#include <vector>

class QLabel;

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    TStatusBar(const std::vector<int>& panelWidths, QWidget* parent = nullptr);
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    QString PanelText(int index) const;
    void SetPanelText(int index, const QString& text);

private:
    std::vector<QLabel*> panels_;
};
