#pragma once
// A tab control: one client area shared by all tabs, the tab strip at the bottom.
#include <QWidget>

class QTabBar;

class TTabControl : public QWidget {
    Q_OBJECT
public:
    explicit TTabControl(QWidget* parent = nullptr);
    QTabBar& Tabs() const { return *tabs_; }
    // Where the client widgets go; they lie on the tab control itself.
    void SetClient(QWidget* client);

private:
    QTabBar* tabs_;
};
