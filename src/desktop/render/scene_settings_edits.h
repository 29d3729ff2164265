#pragma once

#include <QObject>

class QWidget;

/// Makes the user's edits in the controls under a window's part into changes of the scene to be saved, for the render
/// settings that the scene keeps: after a control's own handlers wrote an edit into the render context's records, the
/// render context compares what the scene keeps with what it noted before the user's press or key. What the program
/// writes into the records meanwhile (a name counter, a size following the view, a scene being opened) is noted as it
/// stands at the user's next press or key in that window, so it is no change of the user's. GUI thread; owned by the
/// root it watches.
class LumSceneSettingsEdits : public QObject {
    Q_OBJECT

public:
    /// Watches the controls that `root` holds now.
    explicit LumSceneSettingsEdits(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bindControls();
    void edited();

    QWidget* root_;
};
