#pragma once

#include <QByteArray>
#include <QtGlobal>

/// The batch runs that a test starts see no display while it lives, so that they open no window.
class WithoutDisplay {
public:
    WithoutDisplay() { qunsetenv("DISPLAY"); }
    ~WithoutDisplay()
    {
        if (!display_.isEmpty())
            qputenv("DISPLAY", display_);
    }
    WithoutDisplay(const WithoutDisplay&) = delete;
    WithoutDisplay& operator=(const WithoutDisplay&) = delete;

private:
    const QByteArray display_ = qgetenv("DISPLAY");
};
