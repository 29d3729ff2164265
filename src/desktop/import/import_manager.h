#pragma once

#include "desktop/import/file_kind.h"
#include "desktop/import/import_options.h"
#include "desktop/import/importer_process.h"

#include <QObject>
#include <QSize>

#include <atomic>
#include <thread>

class LumContext;
class QWidget;
class zevGroup;
class zevRT_api;
class zevScene;
struct zevCamera;

/// Brings files into the scene, one at a time. The file is read and placed on a thread of its own, while the renderer
/// is paused, locked and marked busy. The public operations are for the GUI thread.
class zevImport_manager : public QObject {
    Q_OBJECT

public:
    explicit zevImport_manager(LumContext* owner);
    ~zevImport_manager() override;

    /// A whole import: shows its progress over `window`, reports a failure unless `quiet`, and brings the camera and
    /// the scene model up to date. False when it was refused or has failed; a cancel is no failure.
    bool import(LumImport_parm& parm, QWidget* window, bool quiet = false);

    /// Of the last import. Leaves `text` alone and returns false unless that has failed.
    bool getError(QString& text) const;
    bool wasCancelled() const { return cancelled_; }

    /// Where the importer programs lie.
    QString programFolder;

signals:
    /// The imported scene file asks for this size of the view.
    void resolutionRequested(int width, int height);

private:
    /// What a scene file wants done once it is in.
    struct StoredView {
        QString cameraName;
        float gamma = 0;
        QSize resolution;
    };

    // On the GUI thread
    bool startImport(LumImport_parm& parm);
    void prepareScene();
    void cancelImport();
    void finishImport();
    void adjustView();
    void updateApplication();

    // On the import thread
    void run();
    void chooseMerging();
    void readSceneFile();
    void fail(const QString& text);

    void runImporter(const QByteArray& program);
    void runMayaImporter();
    QByteArrayList importerArguments(const QByteArray& program) const;
    void waitForImporter();

    /// Reads the stream, which it closes, or without one the record's file.
    void readScene(FILE* stream);
    uint32_t prepareBuilder();
    void judgeReading(bool parsed);
    void takeStoredSettings();
    void registerMaterials();
    void settleMeterScale(float formerMeterScale);
    void placeImportedGeometry(zevGroup& group, zevCamera* lastCamera);

    LumContext& owner_;
    zevRT_api* api_ = nullptr;
    zevScene* scene_ = nullptr;
    LumImport_parm* parm_ = nullptr;
    LumImportFileKind kind_;
    StoredView storedView_;

    LumImporterProcess importer_;
    std::thread thread_;
    std::atomic<bool> cancelRequested_ = false;

    // The import thread's, until it has been joined
    bool cancelled_ = false;
    bool failed_ = false;
    QString errorText_;
};
