#pragma once

#include "desktop/widgets/dock_widget.h"

class LumColorLibraryPage;
class LumLibraryPage;
class QTabWidget;

/// The dock of the resource library: a tab for each kind, which loads its library when first shown.
class LumLibraryWindow : public LumDockWidget {
    Q_OBJECT

public:
    /// Tabs, numbered as `open` and `currentPage` number them.
    enum Page {
        KeepPage = 0,
        MaterialsPage = 1,
        ColorsPage = 2,
        EnvironmentsPage = 3,
        BackplatesPage = 4,
        TexturesPage = 5,
        RenderingsPage = 6
    };

    explicit LumLibraryWindow(QWidget* parent);
    ~LumLibraryWindow() override;

    /// The floating place and size of the last run; without one, the window's first show puts it beside the main
    /// window, or where there is no room for that at the top left of the main window's view.
    void restoreWindowGeometry();
    /// Keeps the place and size for the next run, once the window has been on screen.
    void storeWindowGeometry() const;
    /// Shows the dock on that tab, or on the tab it had for any other number.
    void open(int page);
    int currentPage() const;

    LumLibraryPage* page(Page page) const;
    QTabWidget* tabs() const { return tabs_; }
    LumColorLibraryPage* colorsPage() const { return colorsPage_; }

public slots:
    void onIconSize(int size);
    void onSplitterSizes(QList<int> sizes);
    void addMaterial(QList<int> materialIds);
    void showColorPage();

private:
    struct Tab {
        Page page;
        LumLibraryPage* widget;
        int* iconSize;
        QList<int>* splitterSizes;
    };

    const Tab* tabOf(const QObject* page) const;

    QTabWidget* tabs_;
    QList<Tab> pages_;
    LumColorLibraryPage* colorsPage_;
};
