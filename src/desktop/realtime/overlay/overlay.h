#pragma once

#include "core/scene/math/vector.h"
#include "desktop/realtime/overlay/light_gizmos.h"
#include "desktop/realtime/overlay/part_surface.h"
#include "desktop/realtime/overlay/region_frame.h"
#include "desktop/realtime/view/mouse.h"

#include <QIcon>
#include <QTimer>

#include <memory>
#include <optional>

class LumContext;
class LumNode;
class LumSelectionOutline;
class LumViewProjection;
class zevRT_api;

/// Everything that lies over the picture of the realtime view. It never waits for the renderer: what it shows of the
/// scene's lights and selected parts it reads when the renderer is free, and meanwhile draws them as it read them
/// last, through the camera that the view keeps. For the GUI thread only.
class LumRealtimeOverlay : public QObject {
    Q_OBJECT

public:
    explicit LumRealtimeOverlay(LumContext* context);

    /// The view's OpenGL context must be current.
    ~LumRealtimeOverlay() override;

    void resize(int width, int height);

    /// What belongs to the scene: the marks of lights, the selection's outline and the guides.
    void paintInScene(QPainter& painter);

    /// What belongs to the screen: texts, icons, the region frame and the selection box. The texts keep clear of
    /// the covered parts of the view, where other windows of the program lie over it.
    void paint(QPainter& painter, const QList<QRect>& covered = {});

    /// Whether a box or dialog of the program holds the view's window until it is answered.
    void setHeldByBox(bool held) { heldByBox_ = held; }

    /// The popup message that the last `paint` left out because the covered parts leave it no place in the view where
    /// it shows whole; empty when there is none or it was drawn.
    const QString& popupMessageOutOfView() const { return popupOutOfView_; }
    /// The popup message has come in sight, in the view or in a window of its own: its time starts, unless it runs
    /// already. A message that has no place in sight waits for one, its time not running.
    void startPopupTime();

    /// Both tell whether they have used the event up.
    bool mousePressed(const LumMouse& mouse);
    bool mouseMoved(const LumMouse& mouse);
    bool mouseReleased(const LumMouse& mouse);

public slots:
    /// Adds to the selection.
    void box_select(int left, int top, int right, int bottom);
    void setRegionRendering(bool on, const QRect& region);

signals:
    void changed();
    void cursorChanged(Qt::CursorShape shape);

private:
    /// What the overlay knows of the scene, as the renderer held it when it was last read.
    struct SceneMarks {
        /// Where the renderer's mesh lay that a part's triangles were copied from, so that an unchanged one is not
        /// copied again. Only compared, never followed.
        struct Source {
            const LumNode* node;
            const void* vertices;
            size_t vertexCount, triangleCount;
            bool operator==(const Source&) const = default;
        };

        zevBox bounds;
        std::vector<LumLightMark> lights, selectedLights;
        std::vector<LumPartSurface> parts;
        std::vector<Source> sources;
        std::vector<zevVector> pivots;
    };

    /// Nothing for an empty view.
    std::optional<LumViewProjection> sceneProjection() const;
    bool showsSelection() const;
    /// The undeleted parts that the selection shows.
    std::vector<const LumNode*> selectedParts() const;
    /// Reads the scene's bounds and, with `marks`, what the marks show, when the renderer can be locked without a
    /// wait. Otherwise all stays as it was read last; once something that the marks show has changed meanwhile, the
    /// view is painted again shortly, to read it then.
    void readScene(bool marks);
    void readMarks(zevRT_api& api);
    void drawMarks(QPainter& painter, const LumViewProjection& projection);
    void drawGuides(QPainter& painter, const LumViewProjection& projection);

    void drawBanner(QPainter& painter, const QList<QRect>& covered);
    void drawPopupMessage(QPainter& painter, const QList<QRect>& covered);
    void drawHeadsUpDisplay(QPainter& painter);
    void drawStatusIcons(QPainter& painter);
    void removePopupMessage();

    LumContext& context_;
    QSize size_;
    const QIcon cameraLockIcon_;
    const QIcon performanceIcon_;
    QTimer popupTimer_;
    QString popupOutOfView_;
    bool regionEnabled_ = false;
    bool heldByBox_ = false;
    LumRegionFrame regionFrame_;
    const std::unique_ptr<LumSelectionOutline> outline_;
    SceneMarks scene_;
    /// The selection or the scene's parts have changed since the marks were read.
    bool marksOutdated_ = true;
    QTimer readAgain_;
};
