/*
 * Keeps the render queue as a list of jobs in memory and as an XML list on disk, and moves jobs
 * between the two. Jobs written to the pending file are joined with the settings of the loaded
 * scene, then appended to the list. A job is known everywhere by the path of its scene file, which
 * is also the key under which its FTP password goes to the credential store instead of the list.
 * The jobs in memory reach the disk only through write, so whoever changes them has to call it
 * afterwards.
 */
#include "desktop/render/render_queue.h"

#include "desktop/app/config/credential_store.h"
#include "engine_api/records/output_settings.h"
#include "libs/utility/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// With the one added where it is used, a line of the pending file is taken in pieces of at most
// 2047 bytes.
constexpr int longestPendingLine = 2046;
constexpr int iconLinesSearched = 10;

// One set for the whole process, shared by every queue object and lost at exit. It holds paths in
// the form that canonical gives, so a lookup has to pass its path through canonical as well.
QSet<QString>& handedOver()
{
    static QSet<QString> files;
    return files;
}

// Qt gives an empty canonical path for a file that does not exist, which would make all missing
// files equal, so those fall back to their absolute path.
QString canonical(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

// The key of a job's password in the credential store. It contains the path as the job spells it,
// so a job whose path is spelled differently no longer finds its password.
QString account(const QString& jobFile)
{
    return "render queue: " + jobFile;
}

// The names written here are the ones readJob compares with; a type added on one side only would
// come back as an image.
QString typeName(int type)
{
    switch (type) {
    case LumRenderQueueJob::VR:
        return "vr";
    case LumRenderQueueJob::Animation:
        return "animation";
    default:
        return "image";
    }
}

const char* flag(bool value)
{
    return value ? "true" : "false";
}

// Fills the job from the "model" element at which the reader stands, then reads on to its closing
// tag, so that read can continue with the next element.
void readJob(QXmlStreamReader& reader, LumRenderQueueJob& job)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto text = [&](const char* name) { return attributes.value(name).toString(); };
    // A number that is absent becomes -1, the same "unknown" that a new job starts with, while one
    // that is present but unreadable becomes 0.
    const auto number = [&](const char* name) { return attributes.hasAttribute(name) ? text(name).toInt() : -1; };
    // Only the exact word "true" counts as true: enabled="1" gives a disabled job, while a missing
    // attribute gives the default passed in.
    const auto boolean = [&](const char* name, bool absent) {
        return attributes.hasAttribute(name) ? attributes.value(name) == QLatin1String("true") : absent;
    };
    job.file = QDir::toNativeSeparators(text("file"));
    job.output = text("output");
    job.video_output = text("video_output");
    job.writes = text("writes");
    job.turntable_frames = number("turntable_frames");
    job.total_frames = number("total_frames");
    if (attributes.hasAttribute("type")) {
        const QString type = text("type");
        job.type = type == "vr"          ? LumRenderQueueJob::VR
                   : type == "animation" ? LumRenderQueueJob::Animation
                                         : LumRenderQueueJob::Image;
    }
    job.enabled = boolean("enabled", true);
    job.create_video = boolean("create_video", false);
    job.save_frames = boolean("save_frames", false);
    job.use_max_time = boolean("use_max_time", false);
    job.vrFTPHost = text("vrFTPHost");
    job.vrFTPPort = text("vrFTPPort");
    job.vrFTPRemoteRoot = text("vrFTPRemoteRoot");
    job.vrFTPUsername = text("vrFTPUsername");
    // write puts no password into the list, but one found there is taken over, and the next write
    // hands it to the credential store if the job is a VR job with a host.
    job.vrFTPPassword = text("vrFTPPassword");

    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("model"))
            return;
        if (token == QXmlStreamReader::StartElement && reader.name() == QLatin1String("texture"))
            job.textures.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
}

} // namespace

LumRenderQueue::LumRenderQueue(const QString& folder, std::unique_ptr<LumCredentialStore> credentials)
    : folder_(QDir(folder).absolutePath()), credentials_(std::move(credentials))
{
}

LumRenderQueue::~LumRenderQueue() = default;

QString LumRenderQueue::listFile() const
{
    return QDir(folder_).filePath("q.xml");
}

QString LumRenderQueue::pendingFile() const
{
    return QDir(folder_).filePath("q.ext");
}

LumRenderQueue::ReadResult LumRenderQueue::read()
{
    // The list is opened before the jobs in memory are touched, so a missing file leaves them as
    // they were.
    QFile file(listFile());
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Missing;
    // A password that no credential store could keep stays known for the same job and login.
    QHash<QString, LumRenderQueueJob> known;
    for (const LumRenderQueueJob& job : std::as_const(jobs)) {
        if (!job.vrFTPPassword.isEmpty())
            known.insert(job.file, job);
    }
    jobs.clear();
    QXmlStreamReader reader(&file);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("model"))
            continue;
        LumRenderQueueJob job;
        // An element without a file attribute is still read to its end, which keeps the reader in
        // step, and is then dropped.
        const bool named = reader.attributes().hasAttribute("file");
        readJob(reader, job);
        if (named && !job.file.isEmpty() && QFileInfo::exists(job.file)) {
            // The earlier password is reused only while host and user name are unchanged, because
            // a password belongs to that login and not to the job file alone.
            if (const auto before = known.constFind(job.file); before != known.cend() && job.vrFTPPassword.isEmpty() &&
                                                               before->vrFTPHost == job.vrFTPHost &&
                                                               before->vrFTPUsername == job.vrFTPUsername)
                job.vrFTPPassword = before->vrFTPPassword;
            jobs.append(job);
            // The job has to be in the list before its password is requested, since the answer is
            // matched against the jobs listed at that time.
            if (job.vrFTPPassword.isEmpty() && !job.vrFTPHost.isEmpty())
                fetchPassword(jobs.last());
        }
    }
    return reader.hasError() ? ReadResult::Damaged : ReadResult::Read;
}

// QSaveFile writes beside the list and replaces it only on commit, so a write that breaks off
// leaves the previous list intact.
bool LumRenderQueue::write()
{
    QSaveFile file(listFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeComment("Lumetra queue file");
    writer.writeStartElement("queue");
    for (const LumRenderQueueJob& job : jobs) {
        const bool vr = job.type == LumRenderQueueJob::VR;
        writer.writeStartElement("model");
        writer.writeAttribute("file", QDir::toNativeSeparators(job.file));
        writer.writeAttribute("output", job.output);
        if (!job.writes.isEmpty())
            writer.writeAttribute("writes", job.writes);
        writer.writeAttribute("total_frames", QString::number(job.total_frames));
        if (!vr && !job.video_output.isEmpty())
            writer.writeAttribute("video_output", job.video_output);
        if (!vr && job.turntable_frames > 0)
            writer.writeAttribute("turntable_frames", QString::number(job.turntable_frames));
        writer.writeAttribute("type", typeName(job.type));
        if (vr || job.type == LumRenderQueueJob::Animation) {
            // A set of VR pictures is listed as frames without a movie, whatever the job's own two
            // flags say.
            writer.writeAttribute("create_video", flag(!vr && job.create_video));
            writer.writeAttribute("save_frames", flag(vr || job.save_frames));
        }
        if (vr && !job.vrFTPHost.isEmpty()) {
            writer.writeAttribute("vrFTPHost", job.vrFTPHost);
            writer.writeAttribute("vrFTPPort", job.vrFTPPort);
            writer.writeAttribute("vrFTPRemoteRoot", job.vrFTPRemoteRoot);
            writer.writeAttribute("vrFTPUsername", job.vrFTPUsername);
            // The password leaves by way of the credential store while the list is being written,
            // and an empty one is not stored, so a password not yet fetched does not overwrite the
            // stored one.
            if (!job.vrFTPPassword.isEmpty())
                credentials().write(account(job.file), job.vrFTPPassword);
        }
        writer.writeAttribute("enabled", flag(job.enabled));
        writer.writeAttribute("use_max_time", flag(job.use_max_time));
        for (const QString& texture : job.textures)
            writer.writeTextElement("texture", texture);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // After a writer error the commit is never reached, and the unfinished file is discarded.
    return !writer.hasError() && commitWhole(file);
}

// Does nothing without output settings, since a pending line gives only the path of the job's file
// and everything else comes from the scene.
void LumRenderQueue::readExternalJobs(const QString& path, const LumQueuedScene& scene)
{
    QFile pending(path);
    if (!pending.open(QIODevice::ReadOnly | QIODevice::Text) || !scene.output)
        return;
    const zevRT_output_settings& output = *scene.output;
    while (!pending.atEnd()) {
        const QByteArray line = pending.readLine(longestPendingLine + 1);
        if (!line.startsWith("name:"))
            continue;
        // Cuts "name:" and the one character behind it: "name: /jobs/a.ext" gives "/jobs/a.ext".
        LumRenderQueueJob job(QString::fromUtf8(line.mid(6)).trimmed());
        if (job.file.isEmpty())
            continue;
        if (scene.vr) {
            job.output = job.video_output = scene.vr->output;
            job.writes = scene.vr->page;
            job.type = LumRenderQueueJob::VR;
            job.total_frames = scene.vr->frames;
            job.save_frames = true;
            job.vrFTPHost = scene.vr->ftpHost;
            job.vrFTPPort = scene.vr->ftpPort;
            job.vrFTPRemoteRoot = scene.vr->ftpRemoteRoot;
            job.vrFTPUsername = scene.vr->ftpUsername;
            job.vrFTPPassword = scene.vr->ftpPassword;
        } else {
            const QString folder = QString::fromStdString(output.render_folder);
            job.output = QDir(folder).filePath(QString::fromStdString(output.render_filename));
            // Drops what follows the last slash, so "/out/shots/" gives "/out/shots".
            job.video_output = QFileInfo(folder.left(folder.lastIndexOf('/'))).absoluteFilePath();
            if (output.animation_rendering) {
                job.type = LumRenderQueueJob::Animation;
                // Both ends count: frames 10 to 19 are 10 frames.
                job.total_frames = output.animation_last_frame - output.animation_first_frame + 1;
                job.create_video = output.video_output;
                job.save_frames = output.frames_output;
                job.writes = output.video_output
                                 ? QString::fromStdString(output.video_filename)
                                 : QDir(folder).filePath(QString::fromStdString(output.animation_filenames));
            } else {
                // Leaving writes empty makes written answer with the output path, which is what a
                // still produces.
                job.total_frames = 1;
            }
        }
        job.use_max_time = output.max_render_time > 0;
        for (const QString& texture : scene.textures) {
            if (!job.textures.contains(texture))
                job.textures.append(texture);
        }
        // A job file that was written anew replaces its earlier job.
        jobs.removeIf([&](const LumRenderQueueJob& listed) { return listed.file == job.file; });
        jobs.append(job);
    }
}

bool LumRenderQueue::merge(const LumQueuedScene& scene)
{
    // Having no pending jobs counts as success and leaves the list file untouched.
    if (!QFileInfo::exists(pendingFile()))
        return true;
    readExternalJobs(pendingFile(), scene);
    QFile::remove(pendingFile());
    return write();
}

// Names are compared up to their first dot, so the listed job "a.ext" also protects "a.b.ext". The
// jobs must have been read before, or their files would count as belonging to nobody.
void LumRenderQueue::removeStaleJobFiles() const
{
    QSet<QString> listed;
    for (const LumRenderQueueJob& job : jobs)
        listed.insert(QFileInfo(job.file).fileName().section('.', 0, 0));
    const QDir folder(folder_);
    for (const QFileInfo& file : folder.entryInfoList({"*.ext"}, QDir::Files)) {
        if (!listed.contains(file.fileName().section('.', 0, 0)) && !handedOver().contains(canonical(file.filePath())))
            QFile::remove(file.absoluteFilePath());
    }
}

void LumRenderQueue::markHandedOver(const QString& jobFile)
{
    handedOver().insert(canonical(jobFile));
}

bool LumRenderQueue::isJobFileHere(const QString& file) const
{
    // The folders are compared in canonical form, so a path that reaches this folder through a
    // link still counts as being here.
    const QFileInfo job(file);
    return job.suffix() == "ext" &&
           QFileInfo(job.absolutePath()).canonicalFilePath() == QFileInfo(folder_).canonicalFilePath();
}

bool LumRenderQueue::deleteJobFile(const QString& file) const
{
    return isJobFileHere(file) && !QFileInfo(file).isSymLink() && QFile::remove(file);
}

// Overwrites the stored password with an empty one. Jobs without a host never stored any and leave
// the store alone.
void LumRenderQueue::forget(const LumRenderQueueJob& job)
{
    if (!job.vrFTPHost.isEmpty())
        credentials().write(account(job.file), {});
}

void LumRenderQueue::fetchPassword(LumRenderQueueJob& job)
{
    const QString file = job.file;
    // The answer looks the job up by its path instead of keeping the reference, because read may
    // have replaced the list by then.
    credentials().read(account(file), [this, file](const QString& password) {
        for (LumRenderQueueJob& waiting : jobs) {
            if (waiting.file == file)
                waiting.vrFTPPassword = password;
        }
    });
}

// The desktop's store is opened on first use, so a queue without FTP logins never asks for it.
LumCredentialStore& LumRenderQueue::credentials()
{
    if (!credentials_)
        credentials_ = LumCredentialStore::ofDesktop();
    return *credentials_;
}

QByteArray lumJobIconData(const QString& jobFile)
{
    QFile file(jobFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The thumbnail is expected near the top, so a large scene file without one is not read
    // through.
    for (int line = 0; line < iconLinesSearched && !file.atEnd(); ++line) {
        QByteArray text = file.readLine();
        if (!text.startsWith("icon"))
            continue;
        text = text.mid(7).trimmed();
        // A trailing comment has to go before decoding, because fromHex skips other characters but
        // would take letters such as "a" or "e" in the comment for digits.
        if (const qsizetype comment = text.indexOf("//"); comment > 0)
            text.truncate(comment);
        const QByteArray data = QByteArray::fromHex(text.trimmed());
        // The digits "30ffd8" decode to the character "0" and the bytes ff d8; only these two are
        // returned. Data without that leading character gives an empty result.
        return data.startsWith('0') ? data.mid(1) : QByteArray();
    }
    return {};
}
