#include "desktop/project/model_properties.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "engine_api/api.h"
#include "libs/utility/shell.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

struct Unit {
    float perMeter;
    const char* name;
};

// In the order in which they are tried.
constexpr Unit units[] = {
    {1, QT_TRANSLATE_NOOP("LumModelProperties", "Meter")},
    {100, QT_TRANSLATE_NOOP("LumModelProperties", "Centimeter")},
    {1000, QT_TRANSLATE_NOOP("LumModelProperties", "Millimeter")},
    {39.37008f, QT_TRANSLATE_NOOP("LumModelProperties", "Inches")},
    {3.28084f, QT_TRANSLATE_NOOP("LumModelProperties", "Feet")},
};
constexpr float unitTolerance = 0.0001f;

} // namespace

LumModelProperties::LumModelProperties()
    : name_(new QLineEdit), triangles_(new QLabel), parts_(new QLabel), units_(new QLabel)
{
    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel("<h3>" + tr("Scene Information") + "</h3>"));
    layout->addRow(tr("Name:"), name_);
    layout->addRow(tr("Units:"), units_);
    layout->addRow(tr("Parts:"), parts_);
    layout->addRow(tr("Triangles:"), triangles_);
    connect(name_, &QLineEdit::editingFinished, this, &LumModelProperties::nameEditingFinished);
    // The field renames the scene's file: it must never hold a name the file had before a save under another.
    connect(LumContext::instance(), &LumContext::filenameUpdated, this, &LumModelProperties::showName);
    // The old scene's counts go with it: behind the box that says why a scene did not load they would tell of parts
    // that the emptied tree no longer shows.
    if (const LumSceneModel* model = LumContext::instance()->sceneModel) {
        connect(model, &LumSceneModel::cleared, this, &LumModelProperties::showCounts);
        // A delete and its undo change the counts without a new tree: they are shown once the step is done, so that a
        // step of thousands of parts counts once.
        connect(model, &LumSceneModel::nodeStateChanged, this, [this](LumNode*, LumSceneModel::NodeState state) {
            if ((state != LumSceneModel::Deleted && state != LumSceneModel::Undeleted) || countsDue_)
                return;
            countsDue_ = true;
            QTimer::singleShot(0, this, [this] {
                countsDue_ = false;
                showSize();
            });
        });
    }
}

void LumModelProperties::showName()
{
    const QString& file = LumContext::instance()->fileName;
    name_->setText(QFileInfo(file).fileName());
    name_->setToolTip(QDir::toNativeSeparators(file));
}

void LumModelProperties::showSize()
{
    const LumSceneModel& model = *LumContext::instance()->sceneModel;
    triangles_->setText(QString::number(model.triangleTotal()));
    parts_->setText(QString::number(model.objectCount()));
}

void LumModelProperties::showCounts()
{
    showSize();
    units_->setText(tr("None"));
}

void LumModelProperties::refresh()
{
    LumContext& context = *LumContext::instance();
    showName();
    showCounts();
    zevRT_settings scale;
    zevRT_api* api = context.renderContext->api;
    if (!api || !api->get_settings(scale, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::MeterScale))
        return;
    for (const Unit& unit : units) {
        if (std::abs(scale.item.real - unit.perMeter) < unitTolerance) {
            units_->setText(tr(unit.name));
            break;
        }
    }
}

void LumModelProperties::refuse(const QString& message)
{
    name_->setText(QFileInfo(LumContext::instance()->fileName).fileName());
    LumShell::warning(this, tr("Name"), message);
}

void LumModelProperties::nameEditingFinished()
{
    LumContext& context = *LumContext::instance();
    const QFileInfo current(context.fileName);
    QString name = name_->text();
    // A name is a file in the scene's folder, and nothing else.
    if (name.simplified().isEmpty() || name.contains('/') || name.contains(QDir::separator()) || name == "." ||
        name == "..")
        return refuse(tr("Please input a valid name."));
    if (QFileInfo(name).suffix().toLower() != "zsn")
        name += name.endsWith('.') ? "zsn" : ".zsn";
    if (name == current.fileName())
        return;

    QDir folder = current.dir();
    const auto taken = [this, &name] { refuse(tr("File %1 already exists. Please use another name.").arg(name)); };
    if (folder.exists(name))
        return taken();
    if (current.exists()) {
        if (!folder.rename(current.fileName(), name))
            return refuse(
                tr("File %1 could not be renamed to %2.\nPlease check permissions.").arg(current.fileName(), name));
    } else {
        folder = QDir(context.configuration->scenesFolder);
        if (folder.exists(name))
            return taken();
    }
    const QString path = folder.filePath(name);
    name_->setText(name);
    context.setFilename(path);
    name_->setToolTip(QDir::toNativeSeparators(path));
}
