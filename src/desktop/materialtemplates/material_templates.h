#pragma once

#include "desktop/app/config/settings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;
class zevRT_api;

/// One rule of a material template: parts or materials whose name matches `src` get the material `dst`.
struct LumMaterialTemplateMapping {
    enum Flag { Part = 1, Material = 2 };

    LumMaterialTemplateMapping() = default;
    /// A flag without the part or material bit counts as `Part`.
    LumMaterialTemplateMapping(const QString& source, const QString& destination, int sourceFlag)
        : src(source), dst(destination), flag(sourceFlag & (Part | Material) ? sourceFlag : int(Part))
    {
    }
    bool operator==(const LumMaterialTemplateMapping&) const = default;

    /// "*" marks the default rule.
    QString src;
    /// May be empty: the rule then assigns nothing.
    QString dst;
    int flag = Part;
};

/// A named, ordered list of rules, kept as NAME.vtq in a folder NAME of its own beside the destination materials and
/// their textures. The manager owns those it lists. For the GUI thread only.
class LumMaterialTemplate {
public:
    static inline const QString defaultSource = QStringLiteral("*");
    static inline const QString suffix = QStringLiteral(".vtq");

    explicit LumMaterialTemplate(bool readOnly = false) : readOnly(readOnly) {}

    /// Lenient: the rules read before an XML error stay. False when the file cannot be opened or ends in an error.
    bool load(const QString& path);

    /// With an interface the folder is first brought in step with the rules. False when the file cannot be written.
    bool save(zevRT_api* api);

    /// Writes the destination materials the scene knows and their textures into the folder, once each, and removes
    /// the files that belong to no rule. A file that does not lie in a folder of its own name is left alone.
    void syncMaterials(zevRT_api* api);

    /// Adds the material files of the template's folder to the scene as library materials, and puts the folder on
    /// the search path, so that their textures are found.
    static bool loadMaterials(const QString& templatePath, zevRT_api* api);

    QString name() const;
    QString folder() const;
    bool isEmpty() const;

    /// Appends rules for the scene's current assignments; returns the number of rules afterwards.
    int collectFromScene(zevRT_api* api, int type);

    void setDefaultMapping(int type);
    void addMapping(const QString& src, const QString& dst);
    void removeMapping(const QString& src, const QString& dst);
    void replaceMapping(const QString& oldSrc, const QString& oldDst, const QString& newSrc, const QString& newDst);

    bool rename(const QString& newName);
    bool duplicateFrom(const QString& newName, const LumMaterialTemplate& source);

    /// Deletes the template's folder; a file that does not lie in a folder of its own name stays, and so does its
    /// folder.
    static bool removeFiles(const QString& path);

    /// Null when the name is no plain file name, when the folder holds a template already, or on failure. The caller
    /// owns the result.
    static LumMaterialTemplate* createInFolder(const QString& folder, const QString& name);

    /// Whether a typed name can name a template folder and read back as itself: not empty, no separator, no dot.
    static bool isValidName(const QString& name);

    /// The file in the template's folder that holds the destination material: a plain file name, also for a name
    /// that holds separators or starts with a dot.
    static QString materialFileName(const QString& destination);

    /// Regular, non-hidden files, sorted by name ignoring case.
    static QStringList listFiles(const QString& folder, const QStringList& patterns = {});

    QString path;
    std::vector<LumMaterialTemplateMapping> mappings;
    int defaultMapping = LumMaterialTemplateMapping::Material;
    const bool readOnly;

private:
    bool liesInOwnFolder() const;
    void moveDefaultLast(bool keepFlag);
};

/// Every template of the configured template folders, and the current one. One per process, kept by the application
/// context. For the GUI thread only.
class LumMaterialTemplateManager : public QObject {
    Q_OBJECT

public:
    explicit LumMaterialTemplateManager(const LumFolderList& folders);
    ~LumMaterialTemplateManager() override;

    const QList<LumMaterialTemplate*>& templates() const { return templates_; }
    const LumFolderList& folders() const { return folders_; }

    LumMaterialTemplate* findTemplate(const QString& name) const;
    bool contains(const QString& name) const;
    QStringList templateNames() const;

    /// Selects the loaded template of that base name, or else loads the file. Emits nothing.
    bool setCurrentTemplate(const QString& path);

    LumMaterialTemplate* createTemplate(const QString& name);
    bool removeTemplate(const QString& name);
    bool renameCurrentTemplate(const QString& newName);
    bool duplicateCurrentTemplate(const QString& newName);

    /// The package operations with the dialogs they need. `exportTo` and `importFrom` are the same without the file
    /// dialogs; `exportTo` reports nothing but its result and `message`.
    bool exportTemplate(QWidget* parent);
    LumMaterialTemplate* importTemplate(QWidget* parent);
    bool exportTo(const QString& packagePath, QString& message);
    LumMaterialTemplate* importFrom(const QString& packagePath, QWidget* parent);

    /// Always one of `templates` or null. Callers that set it emit `updated` themselves.
    LumMaterialTemplate* currentTemplate = nullptr;

signals:
    void updated();

private:
    void scan();

    LumFolderList folders_;
    QList<LumMaterialTemplate*> templates_;
};
