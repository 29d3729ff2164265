#pragma once

#include <QToolBar>

class LumToolBar : public QToolBar {
public:
    explicit LumToolBar(bool borderless);

    /// Items added afterwards sit at the far end.
    void addStretch();
};
