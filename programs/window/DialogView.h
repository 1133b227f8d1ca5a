// Any dialog of the host as real widgets: one generic view of the dialog model, with no code for a single dialog.
#pragma once

#include <QDialog>
#include <QTimer>

class QFrame;
class QTabBar;

#include <vector>

namespace host {
class Dialog;
struct Control;
} // namespace host

namespace window {

class DialogView : public QDialog {
public:
    DialogView(host::Dialog& dialog, QWidget* parent);

    /// Lets the person act on it until the model has ended.
    void run();

    /// The widget that shows the control, or null; for tests.
    QWidget* widgetOf(int controlId) const;

    void accept() override;
    void reject() override;

private:
    struct Shown {
        host::Control* control;
        QWidget* widget;
    };
    struct Page {
        host::Dialog* model;
        QWidget* widget;
    };

    void addControls(host::Dialog& owner, QWidget& parent);
    QWidget* makeWidget(host::Control& control, QWidget& parent);
    void frameTabs(QTabBar& bar, QWidget& parent);
    void connectWidget(host::Control& control, QWidget& widget);
    /// Runs what the person did on the model, then shows what came of it.
    void act(const std::function<void()>& action);
    void refresh();
    void refreshWidget(const host::Control& control, QWidget& widget);
    QRect pixels(const host::Control& control) const;

    host::Dialog& m_dialog;
    std::vector<Shown> m_shown;
    std::vector<Page> m_pages;
    std::vector<QFrame*> m_tabFrames;
    double m_unitX = 1.5;
    double m_unitY = 1.625;
    bool m_refreshing = false;
    // Shows a change that the model made of itself once the events of the moment are handled.
    QTimer m_laterRefresh;
};

} // namespace window
