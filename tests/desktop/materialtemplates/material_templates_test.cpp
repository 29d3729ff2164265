/*
 * Checks material templates from the bottom up: first file reading and rule bookkeeping on bare
 * LumMaterialTemplate objects, then, through a fixture with a running application, templates
 * applied to scenes, their folders on disk, and the manager that lists, exports and imports them.
 * The fixture tests open a scene that holds the destination materials and save a template so that
 * their files land in its folder. Some then open another scene, so that only the folder can supply
 * the materials. Scene, undo history and files carry over from step to step within a test, so
 * numbered names such as "Red #2" depend on the order of the steps.
 */
#include "desktop/materialtemplates/material_templates.h"

#include "core/scene/shading/material.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "engine_api/api.h"
#include "libs/utility/zip.h"
#include "support/disk_faults.h"
#include "support/scene_parts.h"
#include "support/test_application.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>

#include <gmock/gmock.h>

namespace {

using Rule = LumMaterialTemplateMapping;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Makes the parent folders first, because opening a file for writing does not create them. Earlier
// contents are replaced, and the path is returned so that a call can stand directly inside load().
QString writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
    return path;
}

// The callers mostly compare with ElementsAre, so they fix the order too: "paint.ppm" comes before
// "Red.mtl", which is an order that ignores case.
QStringList filesIn(const QString& folder)
{
    return LumMaterialTemplate::listFiles(folder);
}

TEST(MaterialTemplateFile, ReadsLenientlyAndWritesWhatItReads)
{
    const TemporaryFolder folder;
    const QString root = QString::fromStdString(folder.path());
    // Each row pairs the attribute with the type that must result. Of these values only "1" gives
    // 1; a number out of range, text and a missing attribute all fall back to 2.
    const struct {
        const char* attribute;
        int type;
    } types[] = {{R"(default_mapping="0")", 2},
                 {R"(default_mapping="3")", 2},
                 {R"(default_mapping="x")", 2},
                 {R"(default_mapping="1")", 1},
                 {"", 2}};
    for (const auto& type : types) {
        // The rule for D has no dst attribute and is dropped, while C with an empty dst is kept. E
        // is found although it sits inside another element. The flags 0, "x" and none become 1,
        // even where the template's own type falls back to 2; flag 3 is kept as it is.
        const QString path = writeFile(root + "/T/T.vtq", QByteArray("<mappings ") + type.attribute + ">" + R"(
            <mapping src="A" dst="B" flag="0"/><mapping src="C" dst=""/><mapping src="D"/>
            <other><mapping src="E" dst="F" flag="3"/></other><mapping src="G" dst="H" flag="x"/></mappings>)");
        LumMaterialTemplate read;
        ASSERT_TRUE(read.load(path));
        EXPECT_EQ(read.defaultMapping, type.type) << type.attribute;
        EXPECT_THAT(read.mappings,
                    ElementsAre(Rule("A", "B", 1), Rule("C", "", 1), Rule("E", "F", 3), Rule("G", "H", 1)));
    }

    LumMaterialTemplate broken;
    // The second element is cut off, so load() fails, but the rule read before the break stays in
    // the object. A caller must go by the return value, not by whether there are rules.
    EXPECT_FALSE(broken.load(writeFile(root + "/B/B.vtq", R"(<mappings><mapping src="A" dst="B"/><mapping)")));
    EXPECT_THAT(broken.mappings, ElementsAre(Rule("A", "B", 1)));
    EXPECT_FALSE(LumMaterialTemplate().load(root + "/none.vtq"));

    LumMaterialTemplate written;
    written.path = root + "/W/W.vtq";
    QDir().mkpath(root + "/W");
    written.defaultMapping = 1;
    // The ampersand, angle brackets and quotes have to be escaped in an XML attribute and come
    // back unchanged. The flags 1 and 3 differ, so the round trip also shows that a rule keeps its
    // own flag and is not given the template's type.
    written.mappings = {Rule("A & <B>", "\"M\"", 1), Rule("*", "Gray", 3)};
    ASSERT_TRUE(written.save(nullptr));
    LumMaterialTemplate reread;
    ASSERT_TRUE(reread.load(written.path));
    EXPECT_EQ(reread.mappings, written.mappings);
    EXPECT_EQ(reread.defaultMapping, 1);
    EXPECT_EQ(reread.name(), "W");
    QFile file(written.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The space after the word keeps the root element "<mappings" out of the count, so two rules
    // give exactly two.
    EXPECT_EQ(file.readAll().count("<mapping "), 2);
}

TEST(MaterialTemplateRules, KeepOneDefaultRuleLast)
{
    LumMaterialTemplate rules;
    // A template that has not been given a type stamps 2 on the rules it adds. The default rule is
    // added first here, to show that the later rule for P is still placed in front of it.
    rules.addMapping("*", "Gray");
    rules.addMapping("P", "M");
    EXPECT_THAT(rules.mappings, ElementsAre(Rule("P", "M", 2), Rule("*", "Gray", 2)));
    // There is already a rule for "*", so this one is ignored and the destination stays "Gray".
    rules.addMapping("*", "Other");
    EXPECT_THAT(rules.mappings, ElementsAre(Rule("P", "M", 2), Rule("*", "Gray", 2)));
    // Turning the rule for P into a default rule would leave two of them. The new one wins: "*" to
    // "Gray" disappears and the list shrinks from two rules to one.
    rules.replaceMapping("P", "M", "*", "M");
    EXPECT_THAT(rules.mappings, ElementsAre(Rule("*", "M", 2)));
    rules.removeMapping("*", "M");
    // The list is empty by now, so there is nothing to replace; the new rule is added all the
    // same.
    rules.replaceMapping("*", "nobody", "*", "New");
    EXPECT_THAT(rules.mappings, ElementsAre(Rule("*", "New", 2)));
    // Changing the type also rewrites the flags of the rules already there, here from 2 to 1.
    rules.setDefaultMapping(1);
    EXPECT_THAT(rules.mappings, ElementsAre(Rule("*", "New", 1)));

    // A lone default rule without a destination counts as empty, the same as no rules at all. A
    // rule with a source of its own counts as content even when its destination is blank, as the
    // last row shows.
    const struct {
        std::vector<Rule> mappings;
        bool empty;
    } cases[] = {{{}, true},
                 {{Rule("*", "", 1)}, true},
                 {{Rule("*", "Gray", 1)}, false},
                 {{Rule("A", "", 1), Rule("*", "", 1)}, false}};
    for (const auto& c : cases) {
        LumMaterialTemplate probe;
        probe.mappings = c.mappings;
        EXPECT_EQ(probe.isEmpty(), c.empty) << c.mappings.size();
    }
}

TEST(MaterialTemplateFolders, RefuseNamesThatLeaveTheirFolder)
{
    // The name becomes both the folder and the file inside it, as in "Second/Second.vtq", so
    // separators and dots are refused, even a single dot in the middle. Blank names are refused as
    // well.
    for (const char* name : {"", " ", "a/b", "..", "../x", "a.b", "a\\b"})
        EXPECT_FALSE(LumMaterialTemplate::isValidName(name)) << name;
    EXPECT_TRUE(LumMaterialTemplate::isValidName("Car Paint 2"));
    // Material names come from scenes and cannot be refused, so they are rewritten instead. In
    // "../../evil" both slashes become underscores, giving ".._.._evil", and the leading dot gets
    // an underscore in front; ".hidden" needs only the latter.
    EXPECT_EQ(LumMaterialTemplate::materialFileName("Red Paint"), "Red Paint.mtl");
    EXPECT_EQ(LumMaterialTemplate::materialFileName("../../evil"), "_.._.._evil.mtl");
    EXPECT_EQ(LumMaterialTemplate::materialFileName(".hidden"), "_.hidden.mtl");
}

// Gives each test an application with its own template root and keeps the templates made by
// templateWith() alive until the test ends. Tests hold plain pointers to them and must not delete
// them.
class MaterialTemplates : public testing::Test {
protected:
    MaterialTemplates() { QDir().mkpath(root()); }

    QString root() const { return QString::fromStdString(app.folder / "templates"); }

    zevScene& scene() { return *app.api().scene(); }

    /// The name of the part's material.
    std::string materialOf(int objectId)
    {
        // A missing node, a missing material and an unnamed one all give an empty string, so a
        // wrong id shows up as a failed comparison instead of a crash.
        LumNode* node = app->sceneModel->nodeByObjectId(objectId);
        const zevMaterial* material = node ? zev_material_get(scene(), node->materialId) : nullptr;
        return material && material->name ? material->name : "";
    }

    // Saving with the engine API stores the destination materials beside the rules, so the open
    // scene must hold them at this point. The rules are assigned directly and do not pass through
    // addMapping(): the caller has to give matching flags and put "*" last. Returns null if the
    // folder could not be created, which callers check before going on.
    LumMaterialTemplate* templateWith(const QString& name, int type, std::vector<Rule> rules)
    {
        LumMaterialTemplate* made = LumMaterialTemplate::createInFolder(root(), name);
        EXPECT_TRUE(made);
        if (!made)
            return nullptr;
        // Takes ownership before anything else can fail. The returned pointer stays valid when the
        // vector grows, because only the unique_ptr moves.
        owned_.emplace_back(made);
        made->defaultMapping = type;
        made->mappings = std::move(rules);
        EXPECT_TRUE(made->save(&app.api()));
        return made;
    }

    /// Red and Gray materials for the template folder to keep, on parts that no rule names.
    static std::string sources() { return part("redsource", 90, 30, "Red") + part("graysource", 91, 33, "Gray"); }

    TestApplication app;
    // Declared after app, so the templates are destroyed while the application still exists.
    std::vector<std::unique_ptr<LumMaterialTemplate>> owned_;
};

TEST_F(MaterialTemplates, PartRulesDressAGroupAndTheRestAsOneUndoStep)
{
    ASSERT_TRUE(app.open(SceneText{.contents = sources()}));
    LumMaterialTemplate* tmpl = templateWith("Dress", Rule::Part, {Rule("Body*", "Red", 1), Rule("*", "Gray", 1)});
    ASSERT_TRUE(tmpl);
    // Both destinations have been stored as files next to the rules, which is what the next scene
    // relies on.
    EXPECT_THAT(filesIn(tmpl->folder()), ElementsAre("Dress.vtq", "Gray.mtl", "Red.mtl"));

    // The materials now come from the template folder alone.
    ASSERT_TRUE(app.open(SceneText{.contents = group("Body", part("door", 11, -3) + part("hood", 12, -1)) +
                                               part("wheel", 13, 1) +
                                               group("Other", part("Body_2", 14, 3) + part("[x]", 15, 5, "none"))}));
    LumSceneModel& model = *app->sceneModel;
    // With no node given, the template covers the whole scene. The door and the hood match "Body*"
    // through their group, Body_2 through its own name, and the wheel and "[x]" are left to the
    // default rule.
    model.applyMaterialTemplate(nullptr, tmpl, true);
    // Parts dressed in one go share one numbered copy, so door, hood and Body_2 all read "Red #1".
    // Applying the template again makes a new copy, "Red #2", and leaves the first in place.
    EXPECT_EQ(materialOf(11), "Red #1");
    EXPECT_EQ(materialOf(12), "Red #1");
    EXPECT_EQ(materialOf(13), "Gray #1");
    EXPECT_EQ(materialOf(14), "Red #1");
    EXPECT_EQ(materialOf(15), "Gray #1");

    // Applied to a part alone, only the default rule is left for it; applied to its group, the group's rule.
    model.applyMaterialTemplate(model.root()->findByName("Body"), tmpl, true);
    EXPECT_EQ(materialOf(11), "Red #2");
    EXPECT_EQ(materialOf(13), "Gray #1");
    // Takes back only the second application, for both parts of the group at once: the door goes
    // from "Red #2" to "Red #1", and with the next undo to "grey".
    app->undo->undo();
    EXPECT_EQ(materialOf(11), "Red #1");
    EXPECT_EQ(materialOf(12), "Red #1");
    app->undo->undo();
    // Part 15 is left out because it was made with "none" and so did not start out grey.
    for (int id : {11, 12, 13, 14})
        EXPECT_EQ(materialOf(id), "grey") << id;
    EXPECT_FALSE(app.api().is_paused());

    // An earlier pause stays.
    app.api().set_paused(true, true);
    model.applyMaterialTemplate(nullptr, tmpl, false);
    EXPECT_TRUE(app.api().is_paused());
    app.api().set_paused(false, false);
}

TEST_F(MaterialTemplates, MaterialRulesMatchNumberedCopiesAndImportedNames)
{
    // The setting pairs the imported name "Mat_1" with "Red Paint". No part has a material called
    // "Mat_1", so the rule for that name can reach part e only through this pair.
    ASSERT_TRUE(app.open(SceneText{.settings = R"("material_mapping" [ "Mat_1", "Red Paint" ],)",
                                   .contents = sources() + part("a", 11, -7, "steel") + part("b", 12, -5, "Steel #2") +
                                               part("c", 13, -3, "Steel2") + part("d", 14, -1, "Steel #2a") +
                                               part("e", 15, 1, "Red Paint") + part("f", 16, 3, "dir/name")}));
    // "Steel" has to match "steel", since case does not count, and "Steel #2", since a number
    // after " #" marks a copy. "Steel2" and "Steel #2a" are different names. There is no default
    // rule, so what matches nothing keeps its material.
    LumMaterialTemplate* tmpl = templateWith(
        "Steel", Rule::Material, {Rule("Steel", "Red", 2), Rule("Mat_1", "Red", 2), Rule("dir*", "Gray", 2)});
    ASSERT_TRUE(tmpl);
    // Collected before the template is applied, while part e still has "Red Paint". The scene
    // yields other rules too, so only the one for the imported name is looked for.
    LumMaterialTemplate collected;
    EXPECT_GE(collected.collectFromScene(&app.api(), Rule::Material), 1);
    EXPECT_THAT(collected.mappings, testing::Contains(Rule("Mat_1", "Red Paint", 2)));

    app->sceneModel->applyMaterialTemplate(nullptr, tmpl, false);
    EXPECT_EQ(materialOf(11), "Red #1");
    EXPECT_EQ(materialOf(12), "Red #1");
    EXPECT_EQ(materialOf(13), "Steel2");
    EXPECT_EQ(materialOf(14), "Steel #2a");
    EXPECT_EQ(materialOf(15), "Red #1");
    EXPECT_EQ(materialOf(16), "Gray #1");
}

TEST_F(MaterialTemplates, SavesKeepWhatRulesNameAndTouchNoOtherFiles)
{
    // A picture of a single blue pixel. The length of 3 is needed because the data starts with
    // zero bytes, at which a plain string literal would end.
    app.folder.write("paint.ppm", std::string("P6 1 1 255\n") + std::string("\0\0\xff", 3));
    ASSERT_TRUE(app.open(SceneText{
        .contents = sources() + SceneText::square("Blue", 20, -2, R"(! "texture_rgb" { "texture" "paint.ppm" })")}));
    // No part uses a material called A or B. For saving only the destinations matter, and Blue
    // brings its texture along.
    LumMaterialTemplate* tmpl = templateWith("Keep", Rule::Material, {Rule("A", "Blue", 2), Rule("B", "Red", 2)});
    ASSERT_TRUE(tmpl);
    const QString dir = tmpl->folder();
    EXPECT_THAT(filesIn(dir), ElementsAre("Blue.mtl", "Keep.vtq", "paint.ppm", "Red.mtl"));

    // In a scene that knows neither material the stored files and the texture stay.
    ASSERT_TRUE(app.open(SceneText{}));
    // The folder bears the template's name and so belongs to it: after the save the stray file is
    // no longer listed. Compare the loose folder at the end of this test, where the other file
    // stays.
    writeFile(dir + "/stray.txt", "x");
    ASSERT_TRUE(tmpl->save(&app.api()));
    EXPECT_THAT(filesIn(dir), ElementsAre("Blue.mtl", "Keep.vtq", "paint.ppm", "Red.mtl"));

    // This was the only rule that led to Blue, so the save drops the material file and, with it,
    // the texture that only Blue used.
    tmpl->removeMapping("A", "Blue");
    ASSERT_TRUE(tmpl->save(&app.api()));
    EXPECT_THAT(filesIn(dir), ElementsAre("Keep.vtq", "Red.mtl"));

    // A destination that reads as a path stays inside the folder.
    ASSERT_TRUE(app.open(SceneText{.contents = part("p", 30, 0, "../Escape")}));
    tmpl->addMapping("C", "../Escape");
    ASSERT_TRUE(tmpl->save(&app.api()));
    EXPECT_TRUE(QFileInfo::exists(dir + "/_.._Escape.mtl"));
    // This is where the file would have landed had the name been taken as a path from the
    // template's folder.
    EXPECT_FALSE(QFileInfo::exists(root() + "/Escape.mtl"));

    // A folder that holds a template is not taken over, whatever the case of its name.
    EXPECT_EQ(LumMaterialTemplate::createInFolder(root(), "Keep"), nullptr);
    EXPECT_EQ(LumMaterialTemplate::createInFolder(root(), "a.b"), nullptr);
    EXPECT_EQ(LumMaterialTemplate::createInFolder(root(), "../Out"), nullptr);
    // The refused calls above must not have cleared the existing folder either.
    EXPECT_TRUE(filesIn(dir).contains("Red.mtl"));

    // A template file that lies loose among other files leaves them all.
    const QString loose = QString::fromStdString(app.folder / "loose");
    writeFile(loose + "/other.txt", "x");
    writeFile(loose + "/T.vtq", R"(<mappings default_mapping="2"><mapping src="A" dst="Red" flag="2"/></mappings>)");
    LumMaterialTemplate looseTemplate;
    ASSERT_TRUE(looseTemplate.load(loose + "/T.vtq"));
    ASSERT_TRUE(looseTemplate.save(&app.api()));
    // The folder is called "loose" and not "T", so it is not the template's own. The removal is
    // refused as a whole, and even T.vtq stays.
    EXPECT_FALSE(LumMaterialTemplate::removeFiles(looseTemplate.path));
    EXPECT_THAT(filesIn(loose), ElementsAre("other.txt", "T.vtq"));
}

TEST_F(MaterialTemplates, FolderOperationsKeepNamesAndFiles)
{
    ASSERT_TRUE(app.open(SceneText{.contents = sources()}));
    LumMaterialTemplate* tmpl = templateWith("First", Rule::Part, {Rule("A", "Red", 1)});
    ASSERT_TRUE(tmpl);
    // A refused rename must leave the template as it was, so that the valid one after it still
    // finds the folder.
    EXPECT_FALSE(tmpl->rename("../Up"));
    EXPECT_FALSE(tmpl->rename("a.b"));
    // Renames both the folder and the rule file in it and updates the path the template holds; the
    // material file keeps its name.
    ASSERT_TRUE(tmpl->rename("Second"));
    EXPECT_EQ(tmpl->name(), "Second");
    EXPECT_THAT(filesIn(root() + "/Second"), ElementsAre("Red.mtl", "Second.vtq"));

    LumMaterialTemplate copy;
    ASSERT_TRUE(copy.duplicateFrom("Third", *tmpl));
    // The first copy is still on disk, so the name is taken and a second copy is refused. This has
    // to come before the files are removed.
    EXPECT_FALSE(LumMaterialTemplate().duplicateFrom("Third", *tmpl));
    EXPECT_THAT(filesIn(root() + "/Third"), ElementsAre("Red.mtl", "Third.vtq"));
    EXPECT_TRUE(LumMaterialTemplate::removeFiles(copy.path));
    EXPECT_FALSE(QFileInfo::exists(root() + "/Third"));
}

TEST_F(MaterialTemplates, TheManagerListsRootsInOrderAndKeepsACurrentTemplate)
{
    // Both roots hold a template called "A", to show which of the two a search by name finds.
    const QString second = QString::fromStdString(app.folder / "second");
    for (const QString& folder : {root(), second})
        writeFile(folder + "/A/A.vtq", R"(<mappings/>)");
    writeFile(root() + "/Template 1/Template 1.vtq", R"(<mappings/>)");
    // The cut-off file does not load, so "Broken" is missing from the names expected below.
    writeFile(root() + "/Broken/Broken.vtq", R"(<mappings><)");
    LumMaterialTemplateManager manager({{.path = root()}, {.path = second, .readOnly = true}});
    EXPECT_THAT(manager.templateNames(), ElementsAre("A", "Template 1", "A"));
    EXPECT_EQ(manager.findTemplate("A"), manager.templates().front());
    // contains() ignores case and findTemplate() does not: the first tells whether a name is
    // taken, the second finds exactly that template.
    EXPECT_TRUE(manager.contains("template 1"));
    EXPECT_EQ(manager.findTemplate("template 1"), nullptr);
    EXPECT_TRUE(manager.templates().back()->readOnly);
    EXPECT_EQ(manager.currentTemplate, manager.templates().front());

    // Nothing lies at this path, so the template is found by its file name instead. A remembered
    // path thus still works after its folder has moved.
    EXPECT_TRUE(manager.setCurrentTemplate("/nowhere/Template 1.vtq"));
    EXPECT_EQ(manager.currentTemplate, manager.findTemplate("Template 1"));
    // Removes the current template, so the manager has to fall back to the first one and not keep
    // a pointer to what is gone.
    EXPECT_TRUE(manager.removeTemplate("Template 1"));
    EXPECT_EQ(manager.currentTemplate, manager.templates().front());
    EXPECT_FALSE(QFileInfo::exists(root() + "/Template 1"));
    EXPECT_EQ(manager.createTemplate("a.b"), nullptr);
    EXPECT_EQ(manager.createTemplate(""), nullptr);
}

TEST_F(MaterialTemplates, PackagesCarryTexturesIntoAnotherInstallation)
{
    app.folder.write("paint.ppm", std::string("P6 1 1 255\n") + std::string("\0\0\xff", 3));
    ASSERT_TRUE(app.open(SceneText{
        .contents = sources() + SceneText::square("Blue", 20, -2, R"(! "texture_rgb" { "texture" "paint.ppm" })")}));
    LumMaterialTemplateManager manager({{.path = root()}});
    LumMaterialTemplate* tmpl = manager.createTemplate("Pack");
    ASSERT_TRUE(tmpl);
    tmpl->defaultMapping = Rule::Part;
    tmpl->addMapping("*", "Blue");
    ASSERT_TRUE(tmpl->save(&app.api()));
    // exportTo() takes no template and packs the current one, so that is set first.
    manager.currentTemplate = tmpl;
    const QString package = QString::fromStdString(app.folder / "Pack.vtqp");
    QString message;
    ASSERT_TRUE(manager.exportTo(package, message));
    QStringList entries;
    for (const ZipEntryInfo& entry : Zip(package).fileList())
        entries.append(entry.name);
    EXPECT_THAT(entries, UnorderedElementsAre("Blue.mtl", "Pack.vtq", "paint.ppm"));
    // The target folder does not exist, so the export fails and has to say why.
    EXPECT_FALSE(manager.exportTo(QString::fromStdString(app.folder / "missing/folder/P.vtqp"), message));
    EXPECT_FALSE(message.isEmpty());
    // A full disk keeps the earlier package whole, and leaves nothing beside it.
    const std::string exported = read_file(package.toStdString());
    {
        // Half the size of the package lets the export start and then stops it midway. The block
        // ends the fault before the files are compared.
        const FullDisk full(exported.size() / 2);
        EXPECT_FALSE(manager.exportTo(package, message));
    }
    EXPECT_EQ(read_file(package.toStdString()), exported);
    EXPECT_FALSE(QFileInfo::exists(package + ".part"));

    // The texture is gone from where the scene had it: only the installed template holds it now.
    QFile::remove(QString::fromStdString(app.folder / "paint.ppm"));
    const QString other = QString::fromStdString(app.folder / "other");
    LumMaterialTemplateManager fresh({{.path = other}});
    LumMaterialTemplate* installed = fresh.importFrom(package, nullptr);
    ASSERT_TRUE(installed);
    EXPECT_EQ(fresh.currentTemplate, installed);
    EXPECT_THAT(filesIn(other + "/Pack"), ElementsAre("Blue.mtl", "Pack.vtq", "paint.ppm"));
    // The open scene still has Blue, but its texture file is gone. Saving must not lose the copy
    // in the template's folder over that.
    ASSERT_TRUE(installed->save(&app.api()));
    EXPECT_THAT(filesIn(other + "/Pack"), ElementsAre("Blue.mtl", "Pack.vtq", "paint.ppm"));

    ASSERT_TRUE(app.open(SceneText{.contents = SceneText::square("left", 11, 0, "1 1 1")}));
    app->sceneModel->applyMaterialTemplate(nullptr, installed, false);
    EXPECT_EQ(materialOf(11), "Blue #1");
    // The square started out with equal red, green and blue. Little red and clear blue therefore
    // show that the texture itself was loaded from the installed folder, not merely that the
    // material's name is right.
    const zevColor seen = colour_at(app.view(), 32, 24);
    EXPECT_LT(seen.r, 0.1f);
    EXPECT_GT(seen.b, 0.3f);

    // Overwriting with a package whose template does not load leaves the installed one.
    const QString broken = QString::fromStdString(app.folder / "Broken.vtqp");
    // The package is called "Broken", but the rule file in it is called "Pack", and it is this
    // inner name that meets the installed template.
    const QString brokenFile = writeFile(QString::fromStdString(app.folder / "b/Pack.vtq"), "<mappings><");
    {
        Zip zip(broken);
        ASSERT_TRUE(zip.zipFile(brokenFile));
        ASSERT_TRUE(zip.close());
    }
    EXPECT_EQ(fresh.importFrom(broken, nullptr), nullptr);
    EXPECT_THAT(filesIn(other + "/Pack"), ElementsAre("Blue.mtl", "Pack.vtq", "paint.ppm"));
    EXPECT_TRUE(fresh.findTemplate("Pack"));

    // Renaming asks again for a name that is taken in any case.
    app.shell.pressNext("Rename");
    // The answers are queued before the import asks. "PACK" clashes with the installed "Pack", so
    // the dialog returns and the second handler types "Fresh". Each handler captures its text by
    // value because it runs after the loop has ended.
    for (const char* typed : {"PACK", "Fresh"})
        app.shell.onNextDialog([typed](QDialog& dialog) {
            static_cast<QInputDialog&>(dialog).setTextValue(typed);
            return int(QDialog::Accepted);
        });
    LumMaterialTemplate* renamed = fresh.importFrom(package, nullptr);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->path, other + "/Fresh/Fresh.vtq");
    EXPECT_THAT(filesIn(other + "/Fresh"), ElementsAre("Blue.mtl", "Fresh.vtq", "paint.ppm"));
    // Clears the renamed copy away, so that the count of one below speaks for "Pack" alone.
    ASSERT_TRUE(fresh.removeTemplate("Fresh"));

    // A sound package overwrites it.
    app.shell.pressNext("Overwrite");
    LumMaterialTemplate* again = fresh.importFrom(package, nullptr);
    ASSERT_TRUE(again);
    // The overwritten template is replaced in the list and does not appear there twice.
    EXPECT_EQ(fresh.templates().size(), 1);
    EXPECT_THAT(filesIn(other + "/Pack"), ElementsAre("Blue.mtl", "Pack.vtq", "paint.ppm"));
}

} // namespace
