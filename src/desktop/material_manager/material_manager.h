#pragma once

#include "desktop/material_manager/material_texture.h"
#include "engine_api/records/parameter_sets.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class LumContext;
class QXmlStreamWriter;
class zevRT_api;
class zevScene;
class zevScene_api;

/// Edits one material of a renderer's scene at a time. It opens the material's tree of shaders as parameter sets,
/// splits it into a base shader, four fixed texture layers and a list of labels, lets its users change those in place,
/// and then builds the tree again and hands it to the renderer, which applies it between two passes.
///
/// An edit is `recordUndo`, a change of layer fields or base parameters, then `updateMaterial`. The layers are reached
/// as members. For the GUI thread only; it must not outlive the renderer that it was made for.
class zevMaterial_manager : public QObject {
    Q_OBJECT

public:
    zevMaterial_manager(LumContext* context, zevRT_api* api);
    ~zevMaterial_manager() override;

    // Opening and applying

    /// Opens the material's surface, as part `objectId` (-1 for none) shows it. Nothing stays open for an unknown id.
    void openMaterial(int materialId, int objectId);

    /// Builds the tree from the layers and hands it to the renderer. Nothing when no material is open.
    void updateMaterial();

    /// Takes over a state that undo kept, and applies it.
    void restoreMaterial(zevRT_shader_params_ptr state);

    /// The state before the edit that follows, as one undo step.
    void recordUndo();

    /// An earlier state, taken with `backupCopy`, as one undo step: for edits that were applied live before they
    /// were kept.
    void recordUndo(const zevRT_shader_params_ptr& state);

    /// The state before an edit by `source`'s control `key`, as one undo step, unless the edit goes on with a run
    /// of edits by that same control: a slider dragged, or a value typed into the same field again, is one step. A
    /// run lasts only while its step is the newest of the history, so an edit by any other control, any other step
    /// recorded, an undo, or the source going away ends it, and the next edit is a step of its own.
    void recordUndo(const QObject* source, int key);

    /// The next edit is a step of its own, whatever its source.
    void endUndoRun() { run_ = {}; }

    /// An edit of base parameters that reaches the view while it is made and is kept or dropped at its end, such as
    /// the paint colour tweaker's: the parameters' values before it, and the count of steps when it began.
    struct LiveEdit {
        std::uint64_t mark = 0;
        const zevMaterial* material = nullptr;
        const zevShader* shader = nullptr;
        std::vector<zevShader_edit_parm> before;
    };
    LiveEdit beginLiveEdit(std::initializer_list<std::string_view> names) const;
    /// `updateMaterial` for the live edit's changes.
    void updateLiveEdit();

    /// Other edits may be recorded while a live edit goes on; their steps for this material get the values before
    /// it, since it was not part of them. A live edit that is kept becomes one step of its own, which takes back only
    /// its parameters, while its material is still the open one.
    void endLiveEdit(const LiveEdit& edit, bool kept);

    zevRT_shader_params* currentMaterial() const { return current_.get(); }

    /// A copy of the state last handed to the renderer; null when none.
    zevRT_shader_params_ptr backupCopy() const;

    /// Null when none.
    const char* shaderName() const;
    const char* materialName() const;
    int materialId() const;
    int objectId() const { return objectId_; }

    /// False when another part uses the name, unless `force`.
    bool renameMaterial(const char* name, bool force);

    // A material opened for a moment while something is dragged over a part

    void rememberMaterial(int materialId);
    void restoreRememberedMaterial();
    void clearRememberedMaterials() { history_.clear(); }

    // The base shader's parameters

    std::vector<zevShader_edit_parm*> colorParameters() const;
    bool setColorParameter(const char* name, const QString& colorName, float r, float g, float b);
    void setColorName(const char* parameter, const QString& colorName);
    QString colorName(const char* parameter) const;

    /// Changes the material's type; the caller records undo before and rebuilds after.
    bool setShader(const char* definition);

    /// Puts a procedural texture into slot 0 colour, 1 specular or 2 bump.
    bool setProceduralTexture(const char* definition, int slot);

    /// The base shader's parameters, for the query server.
    void writeParameters(QXmlStreamWriter& writer) const;

    zevRT_shader_params* baseShader() const { return base_.get(); }
    bool hasColorTexture() const { return hasColorTexture_; }
    bool hasSpecularTexture() const { return hasSpecularTexture_; }

    // The layers

    bool isSynced(const zevMaterial_texture* layer) const;
    void setSynced(bool synced);
    void syncTextureMapping(zevMaterial_texture* layer);
    int proceduralTextureUseCount(const QString& definition) const;
    int proceduralTextureCount() const;

    void setTextureFile(zevMaterial_texture* layer, const char* file) { layer->file = QString::fromUtf8(file); }
    void setColorTextureFile(const char* file) { setTextureFile(&colorLayer, file); }
    void setBumpTextureFile(const char* file) { setTextureFile(&bumpLayer, file); }
    void detachLayers();

    /// A shallow copy of the open state, to come back to.
    void saveState();
    void restoreSavedState();

    /// The layer that the move tool calls `index`: 0 colour, 1 specular, 2 bump, 3 opacity, 1000 and up the labels.
    zevMaterial_texture* layerByIndex(int index);

    // Placement by a pixel of the view; none of them records undo

    /// Moves the texture so that the surface point at the pixel becomes its centre. The caller rebuilds.
    bool moveTextureToImagePoint(zevMaterial_texture* layer, int x, int y);

    /// Lays a planar projection onto the surface at the pixel. The caller rebuilds.
    bool placeTextureAtImagePoint(zevMaterial_texture* layer, int x, int y, bool anyMaterial);
    /// Moves the layer to where the view shows its part; a picture shown once that no face of the part seen holds whole
    /// is made smaller until the largest one does. Returns the factor of that, 1 when it kept its size.
    double moveTextureToObjectCenter(zevMaterial_texture* layer);

    /// Places the projection anew for the layer's mapping, and rebuilds. Returns what moving to the part's middle did
    /// to the size of a picture shown once.
    double resetTexturePlacement(zevMaterial_texture* layer);

    zevMaterial_texture colorLayer, specularLayer, bumpLayer, opacityLayer;

    /// In the order in which they lie on the material, the top one first.
    std::vector<zevMaterial_texture> labels;

signals:
    void texturePositionChanged(zevMaterial_texture* layer);

    /// Another material, or another state of it, is now open: whoever holds pointers into the layers or the tree
    /// takes them anew.
    void materialReplaced();

private:
    void releaseEdits();
    void split();
    void readLayers(zevRT_shader_params& top);
    void rebuild();
    void writeBaseTexture(zevMaterial_texture& layer, bool colorSlot);
    void writeBump();
    void writeComposite(std::vector<zevMaterial_texture*>& layers);
    zevRT_shader_params_ptr build(const char* definition);
    zevRT_shader_params_ptr buildWith(const char* definition, const std::function<void(zevScene_api&)>& parameters);
    zevScene& scene() const;
    void adoptCurrent(zevRT_shader_params_ptr state);

    /// The base's entry that a texture drives for this slot, with the colour it holds.
    zevShader_edit_parm* textureParameter(bool colorSlot) const;

    LumContext* context_;
    zevRT_api* api_;
    zevScene_api* builder_ = nullptr;

    zevRT_shader_params_ptr current_; ///< the tree as opened or last built
    zevRT_shader_params_ptr backup_;  ///< a copy of what the renderer was given last
    zevRT_shader_params_ptr bumpTexture_;
    zevRT_shader_params_ptr top_; ///< below the labels: the bump wrapper, or else the base
    zevRT_shader_params_ptr base_;
    zevRT_shader_params_ptr composite_; ///< only with labels or an opacity layer
    zevRT_shader_params_ptr bumpWrapper_;
    bool hasColorTexture_ = false;
    bool hasSpecularTexture_ = false;
    int objectId_ = -1;

    /// The material and its type as the renderer has them.
    std::pair<int, std::string> appliedType_{-1, {}};

    std::vector<zevRT_shader_params_ptr> savedStates_;

    /// The control whose edits go on in the newest undo step, and the mark of that step.
    struct UndoRun {
        QPointer<const QObject> source;
        int key = 0;
        std::uint64_t step = 0;
    } run_;
    std::deque<std::pair<int, int>> history_;

    // Carried over a change of type
    zevColor defaultDiffuse_{0.5f, 0.5f, 0.5f};
    zevColor defaultSpecular_{0, 0, 0};
    float defaultRoughness_ = 0;
};

/// The editor's name for a shader's parameter set.
using zevShader_edit = zevRT_shader_params;
