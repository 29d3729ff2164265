#pragma once

#include "desktop/app/input_context.h"
#include "desktop/material_editor/texture_mapping_tool.h"

#include <QObject>
#include <QPointer>

#include <functional>

class LumContext;
class QAbstractButton;
class QToolButton;
struct zevMaterial_texture;

/// Places one texture layer or label of the open material on its part at a time: box, spherical and cylindrical
/// mappings and the procedural patterns with the move tool's handles, all others by clicks into the realtime view.
/// The button that started a placement stays checked while it runs and is released when it ends: by the tool's Done
/// or Cancel, by the done control, or by `stop`. For the GUI thread only.
class LumTexturePositioning : public QObject {
    Q_OBJECT

public:
    explicit LumTexturePositioning(LumContext* context);
    ~LumTexturePositioning() override;

    /// `layerIndex` counts as the move tool does: 0 to 3 the texture layers, `LumTexturePlacement::labelLayer` + i
    /// the labels. Without a part the button is released at once.
    void start(QAbstractButton* button, int layerIndex, int objectId);
    void stop();

    /// The button of the placement that runs, or null.
    QAbstractButton* button() const { return button_; }

    /// Runs before the move tool picks the part or reads the material.
    void setBeforePick(std::function<void()> beforePick) { placement_.setBeforePick(std::move(beforePick)); }

    static bool byMoveTool(const zevMaterial_texture& layer);

    /// "Position" or "Mapping Tool", with its icon, as the layer is placed.
    static void showKind(QToolButton* button, const zevMaterial_texture& layer);

signals:
    /// A placement ended by itself, not by `stop`.
    void ended();

public slots:
    void closedDoneControl(LumInput::Action action);

private:
    void end();

    LumContext* context_;
    LumMaterialTexturePlacement placement_;
    QPointer<QAbstractButton> button_;
};
