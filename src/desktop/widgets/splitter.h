#pragma once

#include <QSplitter>

/// The vertical splitter of the library and material pages, with a drawn handle.
class LumSplitter : public QSplitter {
    Q_OBJECT
public:
    LumSplitter();
};
