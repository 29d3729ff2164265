#include "core/scene/hierarchy/animation.h"
#include "core/scene/installer.h"
#include "desktop/app/camera/camera_context.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/paused_renderer.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/vr_grid.h"
#include "desktop/timeline/timeline_context.h"
#include "engine_api/api.h"

namespace {

/// The VR grid's turn is about what the camera looks at.
constexpr int32_t aroundCameraTarget = 2;

LumNode* findAnimation(LumNode& holder, const char* name)
{
    LumNode* node = holder.findByName(name);
    return node && node->kind == LumNode::Animation ? node : nullptr;
}

template <class T>
void setParameter(zevAnimation& animation, const char* name, zevType type, T value)
{
    animation.installer().set_parameter(&animation, name, type, &value);
}

} // namespace

void lumSetVrGridViews(zevAnimation* turn, zevAnimation* tilt, int hFrames, int vFrames, float uAngleBegin,
                       float uAngleEnd, float vAngleBegin, float vAngleEnd, float inclination)
{
    // The page greys the vertical angles out for a single row.
    if (vFrames <= 1)
        vAngleBegin = vAngleEnd = inclination;
    if (turn) {
        setParameter(*turn, "begin_angle", zevFLOAT, uAngleBegin);
        setParameter(*turn, "end_angle", zevFLOAT, uAngleEnd);
        setParameter(*turn, "hframes", zevINT, int32_t(hFrames));
        setParameter(*turn, "center_mode", zevINT, aroundCameraTarget);
    }
    if (tilt) {
        setParameter(*tilt, "begin_angle", zevFLOAT, vAngleBegin - inclination);
        setParameter(*tilt, "end_angle", zevFLOAT, vAngleEnd - inclination);
        setParameter(*tilt, "hframes", zevINT, int32_t(hFrames));
        setParameter(*tilt, "vframes", zevINT, int32_t(vFrames));
    }
}

bool LumSceneModel::isVrRenderAnimation(const QString& name)
{
    return name == lumVrObjectAnimation || name == lumVrCameraAnimation;
}

/// Finds the VR animation of that name, or makes it; the renderer is paused. Its parameters are set again each time.
zevAnimation* LumSceneModel::reviveVrAnimation(LumNode& holder, const char* name, const char* type)
{
    LumNode* node = findAnimation(holder, name);
    if (!node)
        node = holder.addAnimation(type, name, false, false);
    zevAnimation* animation = node ? node->animation() : nullptr;
    if (animation)
        node->deleted = false;
    return animation;
}

bool LumSceneModel::setupVrAnimations(int hFrames, int vFrames, float uAngleBegin, float uAngleEnd, float vAngleBegin,
                                      float vAngleEnd)
{
    // The turn is of everything that the scene holds, however many models were imported side by side.
    if (!root())
        return false;
    LumNode& model = *root();
    // The render's own animations are no change of the user's.
    const LumUnchangedScene unchanged(*this);
    vrHiding_ = true;
    const LumPausedRenderer paused(*this);
    zevAnimation* turn = reviveVrAnimation(model, lumVrObjectAnimation, "vr_object");
    zevAnimation* tilt =
        activeCamera() ? reviveVrAnimation(*activeCamera(), lumVrCameraAnimation, "vr_camera") : nullptr;
    {
        const std::lock_guard lock(*api_);
        if (turn)
            turn->set(zevAnimation::Deleted, false);
        if (tilt)
            tilt->set(zevAnimation::Deleted, false);
        lumSetVrGridViews(turn, tilt, hFrames, vFrames, uAngleBegin, uAngleEnd, vAngleBegin, vAngleEnd,
                          owner_.cameraContext->inclination());
    }
    model.markVrHidden();
    return true;
}

bool LumSceneModel::removeVrAnimations()
{
    if (!root())
        return false;
    LumNode& model = *root();
    // The render's own animations are no change of the user's.
    const LumUnchangedScene unchanged(*this);
    if (vrHiding_)
        model.unmarkVrHidden();

    const auto retire = [this](LumNode* node) {
        if (!node)
            return false;
        {
            const std::lock_guard lock(*api_);
            node->animation()->set(zevAnimation::Deleted);
        }
        node->deleted = true;
        if (owner_.timelineContext)
            owner_.timelineContext->removeAnimation(node, true);
        emit nodeStateChanged(node, Deleted);
        return true;
    };
    if (!retire(findAnimation(model, lumVrObjectAnimation)))
        return false;
    if (LumNode* camera = activeCamera(); camera && !retire(findAnimation(*camera, lumVrCameraAnimation)))
        return false;
    api_->set_time(0);
    return true;
}
