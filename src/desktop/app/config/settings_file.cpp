/*
 * Translates the settings to and from an XML document, with the same tables driving both
 * directions. Each row ties an element name to a member of LumSettings, and the type of that
 * member picks the reader's take() or the writer's put() overload. The reader walks through the
 * tokens, finds a known section, then the known elements in it, and stores their values; members
 * without an element mostly keep what the caller put there. The writer goes through the tables in
 * order. A new setting of a supported type needs just one new row here.
 */
#include "desktop/app/config/settings_file.h"

#include "desktop/app/config/settings.h"
#include "libs/utility/product.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <span>
#include <variant>

namespace {

/// Turns the experimental mode on. A switch for testers, not a secret.
constexpr int accessCode = 73;

// Changes how a value is stored. The bool and int overloads on both sides and the writer's QString
// overload look at it. Sizes, points, panes, folder lists and plug-in flags ignore it, so a rule
// on such a row has no effect.
enum class Rule {
    Plain,
    IfSet,      ///< left out when empty or not positive
    AsNumber,   ///< a flag as 1 or 0
    AccessCode, ///< a flag as the access code, left out when off
    CoreCount,  ///< limited to what the machine has
    Secret,     ///< read from old files, never written
};

using PluginFlags = QMap<QString, bool>;

// Expands to one pointer-to-member type for each listed type. These do not convert into each
// other, so each row picks its alternative without ambiguity: ftpPort as quint16, proxyPort as
// int. A type added to the list needs its own take() and put().
template <class... Types>
using MemberOfType = std::variant<Types LumSettings::*...>;

struct Element {
    const char* name;
    MemberOfType<bool, int, quint16, float, QString, QPoint, QSize, QList<int>, QStringList, LumFolderList, PluginFlags>
        member;
    Rule rule = Rule::Plain;
};

// The member's type decides what a repeated element does: a QString keeps the last occurrence,
// while a LumFolderList gains an entry for each one that is not blank.
const Element folders[] = {
    {"screenshot", &LumSettings::renderingsFolder},
    {"scene", &LumSettings::scenesFolder},
    {"animation", &LumSettings::animationsFolder},
    {"last_open", &LumSettings::lastOpenFolder},
    {"last_import", &LumSettings::lastImportFolder},
    {"last_environment", &LumSettings::lastEnvironmentFolder},
    {"last_backplate", &LumSettings::lastBackplateFolder},
    {"last_texture", &LumSettings::lastTextureFolder},
    {"material", &LumSettings::materialFolders},
    {"environmentimage", &LumSettings::environmentFolders},
    {"texture", &LumSettings::textureFolders},
    {"backplate", &LumSettings::backplateFolders},
    {"color_folder", &LumSettings::colorFolders},
    {"masterial_template_folder", &LumSettings::materialTemplateFolders}, // as files in use spell it
};

// The strings belong to the file format and need not match the members: show_opengl_preview holds
// showSelectionOutlines. After renaming a string, the value in existing files would be skipped as
// unknown.
const Element userInterface[] = {
    {"default_width", &LumSettings::defaultWidth},
    {"default_height", &LumSettings::defaultHeight},
    {"default_keep_aspect_ratio", &LumSettings::defaultKeepAspectRatio},
    {"default_lock_resolution", &LumSettings::defaultLockResolution},
    {"language", &LumSettings::language},
    {"title", &LumSettings::title, Rule::IfSet},
    {"recentfile", &LumSettings::recentFiles},
    {"space_navigator_major_axis", &LumSettings::spaceNavigatorMajorAxis},
    {"space_navigator_model_mode", &LumSettings::spaceNavigatorModelMode},
    {"space_navigator_sensitivity", &LumSettings::spaceNavigatorSensitivity},
    {"show_advanced_materials", &LumSettings::showAdvancedMaterials},
    {"preference_position", &LumSettings::preferencePosition},
    {"library_position", &LumSettings::libraryPosition},
    {"library_size", &LumSettings::librarySize},
    {"show_toolbar", &LumSettings::showToolbar},
    {"mainwindow_position", &LumSettings::mainWindowPosition},
    {"stylesheet", &LumSettings::styleSheet},
    {"settings_position", &LumSettings::settingsPosition},
    {"settings_size", &LumSettings::settingsSize},
    {"show_opengl_preview", &LumSettings::showSelectionOutlines},
    {"use_slow_object_highlight", &LumSettings::useSlowObjectHighlight},
    {"disable_object_moving", &LumSettings::disableObjectMoving},
    {"material_icon_size", &LumSettings::materialIconSize},
    {"environment_icon_size", &LumSettings::environmentIconSize},
    {"backplate_icon_size", &LumSettings::backplateIconSize},
    {"texture_icon_size", &LumSettings::textureIconSize},
    {"screenshot_icon_size", &LumSettings::screenshotIconSize},
    {"inproject_icon_size", &LumSettings::inProjectIconSize},
    {"color_icon_size", &LumSettings::colorIconSize},
    {"material_library_sizes", &LumSettings::materialLibrarySizes},
    {"environment_library_sizes", &LumSettings::environmentLibrarySizes},
    {"backplate_library_sizes", &LumSettings::backplateLibrarySizes},
    {"texture_library_sizes", &LumSettings::textureLibrarySizes},
    {"screenshot_library_sizes", &LumSettings::screenshotLibrarySizes},
    {"toolbar_size", &LumSettings::toolbarSize},
    {"toolbar_placement", &LumSettings::toolbarPlacement},
    {"toolbar_show_text", &LumSettings::toolbarShowText},
    {"stretch_toolbar", &LumSettings::stretchToolbar},
    {"auto_toolbar", &LumSettings::autoToolbar},
    {"show_welcome_window", &LumSettings::showWelcomeWindow},
    {"undo_camera_movements", &LumSettings::undoCameraMovements},
    {"ignore_material_library_incompatibility", &LumSettings::ignoreMaterialLibraryIncompatibility},
    {"background_brightness", &LumSettings::backgroundBrightness},
    {"reverse_scrolling_camera_distance", &LumSettings::reverseScrollingCameraDistance},
    {"enable_window_docking", &LumSettings::enableWindowDocking},
    {"enable_slider_compression", &LumSettings::enableSliderCompression},
    {"filter_state", &LumSettings::filterState},
    {"enable_headsup_display", &LumSettings::enableHeadsUpDisplay},
    {"enable_coordinate_legend", &LumSettings::enableCoordinateLegend},
    {"warning_change_scene_hierarchy", &LumSettings::warningChangeSceneHierarchy},
    {"enable_realtime_submenus", &LumSettings::enableRealtimeSubmenus},
    {"show_project_material_view_in_material_edit_tab", &LumSettings::showProjectMaterialViewInMaterialEditTab},
};

// A row with IfSet leaves no element at its unset value. A renderThreads of 0 is not written, and
// the next read then leaves the caller's default in place, which is 0 again in a fresh
// LumSettings.
const Element misc[] = {
    {"startup_hdr", &LumSettings::startupHdr, Rule::IfSet},
    {"network_master", &LumSettings::networkMaster, Rule::IfSet},
    {"screenshot_number", &LumSettings::screenshotNumber},
    {"screenshot_save_camera", &LumSettings::screenshotSaveCamera},
    {"screenshot_prompt_filename", &LumSettings::screenshotPromptFilename},
    {"screenshot_format", &LumSettings::screenshotFormat},
    {"screenshot_compression", &LumSettings::screenshotCompression},
    {"pause_after_seconds", &LumSettings::pauseAfterSeconds},
    {"aggressive_scheduler", &LumSettings::aggressiveScheduler},
    {"render_threads", &LumSettings::renderThreads, Rule::IfSet},
    {"adjust_aspect_ratio_to_backplate", &LumSettings::adjustAspectRatioToBackplate},
    {"next_update_check", &LumSettings::nextUpdateCheck},
    {"enable_auto_update", &LumSettings::enableAutoUpdate},
    {"beta_updates", &LumSettings::betaUpdates, Rule::IfSet},
    {"render_dpi", &LumSettings::renderDpi},
    {"experimental", &LumSettings::experimental, Rule::AccessCode},
    {"experimental_features", &LumSettings::experimentalFeatures},
    {"enable_gpu", &LumSettings::enableGpu},
    {"old_style_material_paste", &LumSettings::oldStyleMaterialPaste},
    {"max_preview_frames", &LumSettings::maxPreviewFrames},
    {"max_preview_time", &LumSettings::maxPreviewTime},
    {"max_preview_mode", &LumSettings::maxPreviewMode},
    {"color_gamma_correction", &LumSettings::colorGammaCorrection},
    {"color_library_gamma_correction", &LumSettings::colorLibraryGammaCorrection},
    {"stereo_mode_enable", &LumSettings::stereoModeEnable},
    {"stereo_rendering", &LumSettings::stereoRendering},
    {"stereo_eye_distance", &LumSettings::stereoEyeDistance},
    {"ftpHost", &LumSettings::ftpHost},
    {"ftpPort", &LumSettings::ftpPort},
    {"ftpRemoteRoot", &LumSettings::ftpRemoteRoot},
    {"ftpUsername", &LumSettings::ftpUsername},
    {"ftpPassword", &LumSettings::ftpPassword, Rule::Secret},
    {"ftpConfirm", &LumSettings::ftpConfirm},
    {"ftpGenTag", &LumSettings::ftpGenTag},
    {"material_hdr_image", &LumSettings::materialHdrImage},
    {"show_light_sources", &LumSettings::showLightSources},
    {"enable_live_linking", &LumSettings::enableLiveLinking},
    {"use_gloss_instead_of_roughness", &LumSettings::useGlossInsteadOfRoughness},
    {"icc_color_profile", &LumSettings::iccColorProfile},
    {"enable_color_management", &LumSettings::enableColorManagement},
    {"enable_backup_versions", &LumSettings::enableBackupVersions},
    {"cores_to_use", &LumSettings::coresToUse, Rule::CoreCount},
    {"link_duplicate_materials", &LumSettings::linkDuplicateMaterials},
    {"backup_history_depth", &LumSettings::backupHistoryDepth},
};

const Element network[] = {
    {"proxy_host", &LumSettings::proxyHost},
    {"proxy_port", &LumSettings::proxyPort},
    {"proxy_type", &LumSettings::proxyType},
    {"proxy_username", &LumSettings::proxyUserName},
    {"enable_proxy_authentication", &LumSettings::proxyAuthentication},
    {"network_queue_location", &LumSettings::networkQueueLocation},
    {"proxy_password", &LumSettings::proxyPassword, Rule::Secret},
};

// Two flags here are stored as 1 or 0, the others as true or false. Changing a row's rule also
// changes how existing files are read, because "1" is not "true" and "true" is no number.
const Element imports[] = {
    {"up_vector", &LumSettings::upVector},
    {"step_up_vector", &LumSettings::stepUpVector},
    {"iges_up_vector", &LumSettings::igesUpVector},
    {"proe_up_vector", &LumSettings::proeUpVector},
    {"fbx_up_vector", &LumSettings::fbxUpVector},
    {"dwg_up_vector", &LumSettings::dwgUpVector},
    {"sketchup_up_vector", &LumSettings::sketchupUpVector},
    {"rhino_up_vector", &LumSettings::rhinoUpVector},
    {"alias_up_vector", &LumSettings::aliasUpVector},
    {"alias_group_by", &LumSettings::aliasGroupBy},
    {"obj_group_by", &LumSettings::objGroupBy},
    {"tessellation_quality", &LumSettings::tessellationQuality},
    {"step_tessellation_quality", &LumSettings::stepTessellationQuality},
    {"iges_tessellation_quality", &LumSettings::igesTessellationQuality},
    {"proe_tessellation_quality", &LumSettings::proeTessellationQuality},
    {"alias_tessellation_quality", &LumSettings::aliasTessellationQuality},
    {"maya_tessellation_quality", &LumSettings::mayaTessellationQuality},
    {"step_use_old_importer", &LumSettings::stepUseOldImporter},
    {"iges_use_old_importer", &LumSettings::igesUseOldImporter},
    {"alias_accurate_tessellation", &LumSettings::aliasAccurateTessellation},
    {"alias_separate_materials", &LumSettings::aliasSeparateMaterials},
    {"cad_accurate_tessellation", &LumSettings::cadAccurateTessellation},
    {"center_model", &LumSettings::centerModel},
    {"snap_to_ground", &LumSettings::snapToGround},
    {"sld_use_new_importer", &LumSettings::sldUseNewImporter},
    {"solidedge_use_new_importer", &LumSettings::solidedgeUseNewImporter},
    {"keep_separate_parts", &LumSettings::keepSeparateParts},
    {"show_import_settings", &LumSettings::showImportSettings},
    {"geometry_scale", &LumSettings::geometryScale},
    {"geometry_unit", &LumSettings::geometryUnit},
    {"import_action", &LumSettings::importAction},
    {"retain_materials", &LumSettings::retainMaterials, Rule::AsNumber},
    {"adjust_camera", &LumSettings::adjustCamera, Rule::AsNumber},
    {"obj_compute_normals", &LumSettings::objComputeNormals},
};

// One row serves two members: pluginConfig travels as an attribute of the same element.
const Element plugins[] = {{"plugin", &LumSettings::pluginEnabled}};

struct Section {
    const char* name;
    std::span<const Element> elements;
};

// Sets the order in which sections are written; reading does not depend on it. The spans point
// into the arrays above, which last as long as the program.
const Section sections[] = {
    {"folders", folders}, {"userinterface", userInterface}, {"misc", misc}, {"network", network}, {"import", imports},
    {"plugins", plugins},
};

class Reader {
public:
    Reader(const QByteArray& document, LumSettings& settings) : xml_(document), settings_(settings) {}

    bool readDocument()
    {
        // The root element is not a section, so it is stepped over whatever its name or version.
        // An error makes atEnd() true, so malformed input ends the loop.
        while (!xml_.atEnd())
            if (const Section* section = nextAmong<Section>(sections))
                readSection(*section);
        return !xml_.hasError();
    }

private:
    /// Advances by one token, so that known elements inside unknown ones are found too.
    template <class Named>
    const Named* nextAmong(std::span<const Named> candidates)
    {
        if (xml_.readNext() != QXmlStreamReader::StartElement)
            return nullptr;
        const auto found =
            std::ranges::find_if(candidates, [&](const Named& candidate) { return isAt(candidate.name); });
        return found == candidates.end() ? nullptr : &*found;
    }

    bool isAt(const char* name) const { return xml_.name() == QLatin1String(name); }

    void readSection(const Section& section)
    {
        // The section is recognised by the address of its table. A document with a plug-in section
        // thus replaces the flags instead of adding to them; without one, the caller's flags stay.
        if (section.elements.data() == plugins)
            settings_.pluginEnabled.clear();
        // Runs until the section's own end tag. After readElement() the current token is the end
        // tag of that element, so no element may bear the name of its section, or the section
        // would end early.
        while (!xml_.atEnd() && !(xml_.isEndElement() && isAt(section.name)))
            if (const Element* element = nextAmong(section.elements))
                readElement(*element);
    }

    void readElement(const Element& element)
    {
        // Copied before the text is read, because readElementText() moves on to the end tag, which
        // has no attributes.
        attributes_ = xml_.attributes();
        text_ = xml_.readElementText();
        // A document cut off here, or a child inside the element, raises an error. The partial
        // text is then dropped and the member keeps its value.
        if (!xml_.hasError())
            std::visit([&](auto member) { take(settings_.*member, element.rule); }, element.member);
    }

    void take(bool& flag, Rule rule) const
    {
        // The comparison is strict: under the plain rule "True" and "1" both give false. With
        // AsNumber, 2 gives true but "true" gives false, since toInt() returns 0 for text that is
        // not a number.
        if (rule == Rule::AsNumber)
            flag = text_.toInt() != 0;
        else if (rule == Rule::AccessCode)
            flag = text_.toInt() == accessCode;
        else
            flag = text_ == u"true";
    }

    void take(int& number, Rule rule) const
    {
        constexpr int fewestCores = 4;
        number = text_.toInt();
        // The machine's limit is applied last and wins. With 8 threads, 2 becomes 4 and 16 becomes
        // 8; with 2 threads the result is 2, below the minimum. std::clamp would be undefined
        // there, as its lower bound would exceed the upper one.
        if (rule == Rule::CoreCount)
            number = std::min(std::max(number, fewestCores), QThread::idealThreadCount());
    }

    void take(quint16& port, Rule) const { port = quint16(text_.toUInt()); }
    void take(float& number, Rule) const { number = text_.toFloat(); }
    void take(QString& text, Rule) const { text = text_; }
    void take(QPoint& point, Rule) const { point = {attribute("x", point.x()), attribute("y", point.y())}; }

    void take(QSize& size, Rule) const
    {
        size = {attribute("width", size.width()), attribute("height", size.height())};
    }

    void take(QList<int>& panes, Rule) const
    {
        // The result has two entries whatever was there before. From {100, 200}, an element with
        // only sz1="150" gives {150, 200}.
        panes = {attribute("sz1", panes.value(0)), attribute("sz2", panes.value(1))};
    }

    void take(QStringList& files, Rule) const
    {
        // Files that no longer exist are dropped here and so vanish from the document at the next
        // write.
        if (QFile::exists(text_))
            files.append(text_);
    }

    void take(LumFolderList& list, Rule) const
    {
        // Trimming serves the test alone; the path is stored with its spaces. A missing attribute
        // counts as false.
        if (!text_.trimmed().isEmpty())
            list.append({text_, attributes_.value("readonly") == u"true", attributes_.value("default") == u"true"});
    }

    void take(PluginFlags& enabled, Rule) const
    {
        // A plug-in without the attribute is on, and unlike for the plain flags "True" counts as
        // well.
        enabled[text_] = !attributes_.hasAttribute("enabled") ||
                         attributes_.value("enabled").compare(u"true", Qt::CaseInsensitive) == 0;
        // Without the attribute, a configuration already held for this name stays, because only
        // the flags are cleared at the start of the section.
        if (attributes_.hasAttribute("config"))
            settings_.pluginConfig[text_] = attributes_.value("config").toLatin1();
    }

    int attribute(const char* name, int absent) const
    {
        // An absent attribute keeps the present value, but one that is not a number gives 0.
        return attributes_.hasAttribute(name) ? attributes_.value(name).toInt() : absent;
    }

    QXmlStreamReader xml_;
    LumSettings& settings_;
    QXmlStreamAttributes attributes_;
    QString text_;
};

class Writer {
public:
    explicit Writer(const LumSettings& settings) : xml_(&document_), settings_(settings) {}

    // Meant for one call per object, as a second would add to the same `document_`.
    QByteArray writeDocument()
    {
        xml_.setAutoFormatting(true);
        xml_.writeStartDocument();
        xml_.writeStartElement("lumetra_configuration");
        xml_.writeAttribute("version", LumProduct::versionText());
        for (const Section& section : sections) {
            xml_.writeStartElement(section.name);
            for (const Element& element : section.elements)
                std::visit([&](auto member) { put(element, settings_.*member); }, element.member);
            xml_.writeEndElement();
        }
        // Also closes the root element, which has no writeEndElement() of its own.
        xml_.writeEndDocument();
        return document_;
    }

private:
    // The QString return type matters: a const char* given to put() would convert to bool rather
    // than to QString, and the flag overload would call itself without end.
    static QString textOf(bool flag) { return flag ? "true" : "false"; }

    void put(const Element& element, bool flag)
    {
        // The cast selects the int overload; without it the call would come back here.
        if (element.rule == Rule::AsNumber)
            put(element, int(flag));
        else if (element.rule != Rule::AccessCode)
            put(element, textOf(flag));
        else if (flag)
            put(element, accessCode);
    }

    void put(const Element& element, int number)
    {
        if (element.rule != Rule::IfSet || number > 0)
            put(element, QString::number(number));
    }

    // QString::number() gives up to six significant digits and a decimal point in every locale, so
    // 0.2f is written as 0.2 and not with the digits of its rounding error.
    void put(const Element& element, float number) { put(element, QString::number(number)); }

    void put(const Element& element, const QString& text)
    {
        // Numbers, flags and recent files end up here too. This test is what keeps a Secret out of
        // the document.
        if (element.rule != Rule::Secret && (element.rule != Rule::IfSet || !text.isEmpty()))
            xml_.writeTextElement(element.name, text);
    }

    void put(const Element& element, QPoint point) { putNumbers(element, {{"x", point.x()}, {"y", point.y()}}); }

    void put(const Element& element, QSize size)
    {
        putNumbers(element, {{"width", size.width()}, {"height", size.height()}});
    }

    void put(const Element& element, const QList<int>& panes)
    {
        // A list with fewer than two entries is filled up with 0, and entries after the second are
        // not written.
        putNumbers(element, {{"sz1", panes.value(0)}, {"sz2", panes.value(1)}});
    }

    void put(const Element& element, const QStringList& files)
    {
        for (const QString& file : files)
            put(element, file);
    }

    void put(const Element& element, const LumFolderList& list)
    {
        for (const auto& [path, readOnly, isDefault] : list)
            putEntry(element, {{"readonly", textOf(readOnly)}, {"default", textOf(isDefault)}}, path);
    }

    void put(const Element& element, const PluginFlags& flags)
    {
        for (const auto& [name, enabled] : flags.asKeyValueRange()) {
            // constData() is read as a C string, so the bytes a, b, 0, c are stored as ab. A
            // plug-in without a configuration gets an empty attribute.
            const QString upToFirstZero = QString::fromLatin1(settings_.pluginConfig.value(name).constData());
            putEntry(element, {{"enabled", textOf(enabled)}, {"config", upToFirstZero}}, name);
        }
    }

    template <class Value>
    using Attributes = std::initializer_list<std::pair<const char*, Value>>;

    void putNumbers(const Element& element, Attributes<int> attributes)
    {
        // The tag stays open for attributes only until something else is written, so they must
        // follow directly.
        xml_.writeEmptyElement(element.name);
        for (const auto& [name, number] : attributes)
            xml_.writeAttribute(name, QString::number(number));
    }

    void putEntry(const Element& element, Attributes<QString> attributes, const QString& text)
    {
        // Attributes have to come before the text, because writeCharacters() closes the start tag.
        xml_.writeStartElement(element.name);
        for (const auto& [name, value] : attributes)
            xml_.writeAttribute(name, value);
        xml_.writeCharacters(text);
        xml_.writeEndElement();
    }

    // Must stay declared before `xml_`, which is constructed with a pointer to it and writes
    // straight into it.
    QByteArray document_;
    QXmlStreamWriter xml_;
    const LumSettings& settings_;
};

} // namespace

// False means that the document is malformed, yet everything read before the error is already in
// `settings`. Folder lists and recent files are appended to, so reading into an object that
// already holds them would repeat their entries.
bool readSettings(const QByteArray& document, LumSettings& settings)
{
    return Reader(document, settings).readDocument();
}

QByteArray writeSettings(const LumSettings& settings)
{
    return Writer(settings).writeDocument();
}
