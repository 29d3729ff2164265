/*
 * Keeps material templates on disk: reads and writes the rules as XML, edits them in memory, and
 * renames, copies or deletes the folder they live in. The name, the folder and the check in
 * liesInOwnFolder are all derived from the path. That check stands in front of the deletions in
 * syncMaterials and removeFiles, so a template file lying loose among foreign files costs none of
 * them. The methods that edit rules change memory alone; the caller has to save afterwards.
 */
#include "desktop/materialtemplates/material_templates.h"

#include "core/scene/platform/files.h"
#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "engine_api/api.h"
#include "engine_api/records/material_library.h"
#include "libs/utility/files.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Text that is no number converts to 0, and a value other than 1 or 2 becomes Material. A rule's
// own flag does not pass through here; the rule's constructor falls back to Part instead.
int readType(const QString& text)
{
    const int type = text.toInt();
    return type == LumMaterialTemplateMapping::Part || type == LumMaterialTemplateMapping::Material
               ? type
               : int(LumMaterialTemplateMapping::Material);
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

/// Adds the folder to the core's search path unless it is there already.
void addSearchPath(const QString& folder)
{
    // The same text, slash included, is compared and added, which lets a second call recognise the
    // entry of the first.
    const std::string wanted = QDir(folder).absolutePath().toStdString() + '/';
    for (int i = 0; const char* entry = zev_get_path(i); ++i)
        if (wanted == entry)
            return;
    zev_add_path(wanted.c_str());
}

/// The texture files among `candidates` that a stored material file names, read from its bytes. For a destination
/// whose material the scene does not know, which the interface cannot list.
QStringList texturesNamedIn(const QString& materialFile, const QStringList& candidates)
{
    QFile file(materialFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringList named;
    // A plain substring search that errs towards keeping: a file naming oakwood.png also counts as
    // naming wood.png. Material files are left out because syncMaterials decides about them by
    // rule.
    for (const QString& candidate : candidates)
        if (!candidate.endsWith(".mtl", Qt::CaseInsensitive) && bytes.contains(candidate.toUtf8()))
            named.append(candidate);
    return named;
}

} // namespace

bool LumMaterialTemplate::isValidName(const QString& name)
{
    // A dot is refused because name() cuts at the first one: a.b would read back as a. A separator
    // would lead into another folder.
    return !name.trimmed().isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains('.') &&
           !name.contains(QChar(0));
}

QString LumMaterialTemplate::materialFileName(const QString& destination)
{
    // For example wood/oak gives wood_oak.mtl, and .oak gives _.oak.mtl. Without the underscore
    // the file would be hidden on Unix, and listFiles would not report it as present.
    QString plain = destination;
    plain.replace('/', '_').replace('\\', '_').replace(QChar(0), '_');
    if (plain.startsWith('.'))
        plain.prepend('_');
    return plain + ".mtl";
}

QStringList LumMaterialTemplate::listFiles(const QString& folder, const QStringList& patterns)
{
    // An empty pattern list lets all files through. Subfolders and hidden files are left out, so
    // callers neither copy nor delete them.
    return QDir(folder).entryList(patterns, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QString LumMaterialTemplate::name() const
{
    return QFileInfo(path).fileName().section('.', 0, 0);
}

QString LumMaterialTemplate::folder() const
{
    return folderOf(path);
}

bool LumMaterialTemplate::liesInOwnFolder() const
{
    // True for Oak/Oak.vtq, false for Oak/Pine.vtq and also for Oak/Oak.old.vtq, whose name() is
    // Oak but whose file name is not Oak.vtq.
    return !path.isEmpty() && QFileInfo(folder()).fileName() == name() && QFileInfo(path).fileName() == name() + suffix;
}

bool LumMaterialTemplate::isEmpty() const
{
    // A single rule without a destination counts as empty, which is what a new template holds once
    // the dialog has given it a default rule.
    return mappings.empty() || (mappings.size() == 1 && mappings.front().dst.isEmpty());
}

bool LumMaterialTemplate::load(const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Set once the file is open, so a failed open leaves the object as it was. Rules are appended
    // to those already held, so loading belongs on a fresh object.
    path = filePath;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"mappings") {
            if (attributes.hasAttribute("default_mapping"))
                defaultMapping = readType(attributes.value("default_mapping").toString());
        } else if (reader.name() == u"mapping" && attributes.hasAttribute("src") && attributes.hasAttribute("dst")) {
            const int flag = attributes.hasAttribute("flag") ? attributes.value("flag").toInt() : 1;
            mappings.emplace_back(attributes.value("src").toString(), attributes.value("dst").toString(), flag);
        }
    }
    return !reader.hasError();
}

bool LumMaterialTemplate::save(zevRT_api* api)
{
    if (api)
        syncMaterials(api);
    // QSaveFile replaces the target only on commit. A writer error skips the commit, so the
    // earlier file stays.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument("1.0");
    writer.writeStartElement("mappings");
    writer.writeAttribute("default_mapping", QString::number(defaultMapping));
    for (const LumMaterialTemplateMapping& rule : mappings) {
        writer.writeEmptyElement("mapping");
        writer.writeAttribute("src", rule.src);
        writer.writeAttribute("dst", rule.dst);
        writer.writeAttribute("flag", QString::number(rule.flag));
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return !writer.hasError() && commitWhole(file);
}

void LumMaterialTemplate::syncMaterials(zevRT_api* api)
{
    if (!api || !api->scene() || !liesInOwnFolder())
        return;
    zevScene& scene = *api->scene();
    const QDir dir(folder());
    // A snapshot from before anything is written. The deletion at the end runs over this list, so
    // files added in this pass cannot fall to it.
    const QStringList present = listFiles(dir.path());
    // Starts with the template file itself, which would otherwise be deleted at the end.
    QSet<QString> keep{QFileInfo(path).fileName()};
    QSet<QString> seen;
    for (const LumMaterialTemplateMapping& rule : mappings) {
        if (rule.dst.isEmpty() || seen.contains(rule.dst))
            continue;
        seen.insert(rule.dst);
        const QString materialFile = materialFileName(rule.dst);
        keep.insert(materialFile);
        zevMaterial* material = zev_material_use(scene, rule.dst.toUtf8().constData());
        if (!material) {
            // Its textures cannot be listed through the interface: those that its stored file names stay.
            for (const QString& texture : texturesNamedIn(dir.filePath(materialFile), present))
                keep.insert(texture);
            continue;
        }
        // A material file that exists already is not rewritten, so the folder's version stays even
        // if the scene's material differs by now.
        if (!present.contains(materialFile)) {
            const zevRT_named_material entry{.material = material, .name = {}};
            api->write_material_file(dir.filePath(materialFile).toStdString(), zevRT_material_file_version,
                                     {&entry, 1});
        }
        zevShader* const shaders[] = {material->surface};
        if (!material->surface)
            continue;
        for (const std::string& texture : api->collect_shader_textures(shaders)) {
            char found[1024];
            if (!zev_fpath(texture.c_str(), found, sizeof found)) {
                // The folder's own copy stays, also when the file it was copied from is gone.
                const QString own = QFileInfo(QString::fromStdString(texture)).fileName();
                if (present.contains(own))
                    keep.insert(own);
                else
                    qDebug().nospace() << "Could not locate texture: \"" << texture.c_str() << '"';
                continue;
            }
            const QString fileName = QFileInfo(QString::fromUtf8(found)).fileName();
            keep.insert(fileName);
            // QFile::copy does not overwrite: when two materials share a new texture, the second
            // attempt fails without effect.
            if (!present.contains(fileName))
                QFile::copy(QString::fromUtf8(found), dir.filePath(fileName));
        }
    }
    // Whatever no rule claimed goes, including files put there by hand. The check of
    // liesInOwnFolder at the top confines this to template folders.
    for (const QString& file : present)
        if (!keep.contains(file))
            QFile::remove(dir.filePath(file));
}

bool LumMaterialTemplate::loadMaterials(const QString& templatePath, zevRT_api* api)
{
    if (!api)
        return true;
    const QString dir = folderOf(templatePath);
    addSearchPath(dir);
    for (const QString& file : listFiles(dir))
        if (file.endsWith(".mtl", Qt::CaseInsensitive)) {
            const QString full = QDir(dir).filePath(file);
            // A file that cannot be read is logged and skipped; the result stays true.
            if (!api->read_material_file(full.toStdString()))
                qDebug().nospace() << "Could not load material file: \"" << full << '"';
        }
    return true;
}

int LumMaterialTemplate::collectFromScene(zevRT_api* api, int type)
{
    // The two lists are read as pairs, entry i with entry i, and surplus entries of the longer one
    // are ignored. For part rules the source is a part instead: if part Door uses Oak, the rule is
    // Door to Oak. A material without parts falls back to its imported name. The map keeps one
    // rule per source, the last one inserted, and sorts them by source. The interface must not be
    // null.
    std::vector<std::string> imported, current;
    api->get_material_mapping(imported, current);
    QMap<QString, QString> collected;
    QMultiMap<QString, QString> partsByMaterial;
    if (type == LumMaterialTemplateMapping::Part)
        if (LumSceneModel* model = LumContext::instance()->sceneModel)
            model->collectUsedMaterialNames(partsByMaterial);
    for (size_t i = 0; i < imported.size() && i < current.size(); ++i) {
        const QString source = QString::fromStdString(imported[i]);
        const QString destination = QString::fromStdString(current[i]);
        const QList<QString> parts = partsByMaterial.values(destination);
        if (type == LumMaterialTemplateMapping::Part && !parts.isEmpty()) {
            for (const QString& part : parts)
                collected.insert(part, destination);
        } else {
            collected.insert(source, destination);
        }
    }
    for (auto entry = collected.cbegin(); entry != collected.cend(); ++entry)
        mappings.emplace_back(entry.key(), entry.value(), type);
    return int(mappings.size());
}

void LumMaterialTemplate::setDefaultMapping(int type)
{
    defaultMapping = type;
    for (LumMaterialTemplateMapping& rule : mappings)
        rule.flag = type;
}

// Makes the default rule unique and last. From * to A, x to B, * to C it makes x to B, * to A: the
// first default wins.
void LumMaterialTemplate::moveDefaultLast(bool keepFlag)
{
    const auto first = std::ranges::find(mappings, defaultSource, &LumMaterialTemplateMapping::src);
    if (first == mappings.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    const LumMaterialTemplateMapping kept(defaultSource, first->dst, keepFlag ? first->flag : defaultMapping);
    std::erase_if(mappings, [](const LumMaterialTemplateMapping& rule) { return rule.src == defaultSource; });
    mappings.push_back(kept);
}

void LumMaterialTemplate::addMapping(const QString& src, const QString& dst)
{
    mappings.emplace_back(src, dst, defaultMapping);
    moveDefaultLast(false);
}

void LumMaterialTemplate::removeMapping(const QString& src, const QString& dst)
{
    // Stops at the first match, so of two identical rules one stays.
    const auto found = std::ranges::find_if(
        mappings, [&](const LumMaterialTemplateMapping& rule) { return rule.src == src && rule.dst == dst; });
    if (found != mappings.end())
        mappings.erase(found);
}

void LumMaterialTemplate::replaceMapping(const QString& oldSrc, const QString& oldDst, const QString& newSrc,
                                         const QString& newDst)
{
    const auto found = std::ranges::find_if(
        mappings, [&](const LumMaterialTemplateMapping& rule) { return rule.src == oldSrc && rule.dst == oldDst; });
    if (found != mappings.end()) {
        found->src = newSrc;
        found->dst = newDst;
    } else if (oldSrc == defaultSource) {
        // Lets a caller set the default of a template that has none yet; the new rule takes
        // defaultMapping as its flag.
        addMapping(defaultSource, newDst);
    }
    moveDefaultLast(true);
}

bool LumMaterialTemplate::rename(const QString& newName)
{
    if (!isValidName(newName) || !liesInOwnFolder())
        return false;
    const QString parent = QFileInfo(folder()).absolutePath();
    const QString oldFile = QFileInfo(path).fileName();
    const QString newFolder = QDir(parent).filePath(newName);
    // The whole folder moves, so materials and textures come along and the save below needs no
    // interface to sync with.
    if (QFileInfo::exists(newFolder) || !QDir(parent).rename(name(), newName))
        return false;
    path = QDir(newFolder).filePath(newName + suffix);
    if (!save(nullptr))
        return false;
    // The old file goes last, once the rules are saved under the new name; in the other order a
    // failed save would leave the folder without rules.
    if (oldFile != newName + suffix)
        QFile::remove(QDir(newFolder).filePath(oldFile));
    return true;
}

bool LumMaterialTemplate::duplicateFrom(const QString& newName, const LumMaterialTemplate& source)
{
    if (!isValidName(newName))
        return false;
    const QString parent = QFileInfo(source.folder()).absolutePath();
    // Fails on a folder that exists, so the copy starts in an empty one.
    if (!QDir(parent).mkdir(newName))
        return false;
    const QDir target(QDir(parent).filePath(newName));
    path = target.filePath(newName + suffix);
    // From a loose file just the rules are taken, since its neighbours may be anything. The
    // template file is skipped because save writes it under the new name.
    if (source.liesInOwnFolder())
        for (const QString& file : listFiles(source.folder()))
            if (!file.endsWith(suffix))
                QFile::copy(QDir(source.folder()).filePath(file), target.filePath(file));
    defaultMapping = source.defaultMapping;
    mappings = source.mappings;
    return save(nullptr);
}

bool LumMaterialTemplate::removeFiles(const QString& filePath)
{
    LumMaterialTemplate probe;
    probe.path = filePath;
    if (!probe.liesInOwnFolder())
        return false;
    const QDir dir(probe.folder());
    for (const QString& file : listFiles(dir.path()))
        QFile::remove(dir.filePath(file));
    QDir parent(dir);
    parent.cdUp();
    // Removes an empty folder alone: with a subfolder or hidden file left in it the result is
    // false, although the listed files are gone.
    return parent.rmdir(probe.name());
}

LumMaterialTemplate* LumMaterialTemplate::createInFolder(const QString& root, const QString& name)
{
    if (!isValidName(name))
        return nullptr;
    const QDir dir(QDir(root).filePath(name));
    const bool existed = dir.exists();
    // A folder that holds a template already, perhaps under a name that differs in case, is not taken over.
    if (existed && !listFiles(dir.path(), {"*" + suffix}).isEmpty())
        return nullptr;
    if (!QDir().mkpath(dir.path()))
        return nullptr;
    auto* made = new LumMaterialTemplate(false);
    made->path = dir.filePath(name + suffix);
    // The files of a left-over folder are no rule's, and a sync would delete them.
    zevRT_api* api = existed ? nullptr : LumContext::instance()->renderContext->api;
    if (!made->save(api)) {
        delete made;
        return nullptr;
    }
    return made;
}
