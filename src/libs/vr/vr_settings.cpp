/*
 * Stores the VR settings in a scene as one text: toHex() writes them as the attributes of a single
 * XML element and encodes that in hex, and fromHex() reverses it. Reading starts from the
 * defaults, so an empty text yields the default settings. The two methods share their attribute
 * names only by spelling, so a new setting needs an entry in both and a value in setDefaults().
 * The FTP password is not among the written attributes; credential() hands it out together with an
 * account name instead.
 */
#include "libs/vr/vr_settings.h"

#include "engine_api/api.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Attributes::flag() compares with exactly this "true", so the two have to change together.
QString text(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString text(int value)
{
    return QString::number(value);
}

/// The float widened to double, in the general form with at most 6 significant digits.
QString text(float value)
{
    // Digits past the sixth are lost when a scene is saved: 123.4567 is written as "123.457".
    return QString::number(double(value), 'g', 6);
}

/// Reads the attributes of one element; a missing one reads as an empty text.
class Attributes {
public:
    explicit Attributes(QXmlStreamAttributes attributes) : attributes_(std::move(attributes)) {}

    bool has(const char* name) const { return attributes_.hasAttribute(name); }
    QString text(const char* name) const { return attributes_.value(name).toString(); }
    // Anything but "true" reads as off, including a missing attribute, "1" and "True".
    bool flag(const char* name) const { return text(name) == u"true"; }
    // A missing or unreadable number reads as 0, not as the setting's default.
    int number(const char* name) const { return text(name).toInt(nullptr, 10); }
    float real(const char* name) const { return text(name).toFloat(); }

private:
    QXmlStreamAttributes attributes_;
};

} // namespace

// Gives the settings a complete, known state, FTP fields included. fromHex() calls this first, so
// values from a scene read earlier can't remain.
void LumVRSettings::setDefaults()
{
    name.clear();
    folder.clear();
    divName = QStringLiteral("LumetraVR");
    imageExtension = QStringLiteral("jpg");
    loadingIcon.clear();
    // Together with the angles below this makes 162 pictures: 18 columns for a full turn and 9
    // rows from -90 to 90, each 20 degrees apart.
    hFrames = 18;
    vFrames = 9;
    quality = 80;
    width = viewportWidth = 800;
    height = viewportHeight = 450;
    rotationDamping = 96;
    mouseSensitivity = 100;
    zoomOut = 20;
    zoomIn = 200;
    vrType = vrCenterType = 0;
    centerNodeId = -1;
    uAngleBegin = -180;
    uAngleEnd = 180;
    vAngleBegin = -90;
    vAngleEnd = 90;
    backgroundBlue = backgroundGreen = backgroundRed = 1;
    addResizableGUIButton = addPlayGUIButton = windowSize = false;
    zoomOutEnabled = zoomInEnabled = false;
    vrEnabled = cameraSettingsChanged = false;
    showLoading = allowFullscreen = true;
    iBooksWidget = false;
    iBooksShowDialog = true;
    animTimeRange = 0;
    animLoop = true;
    resetFtpSettings();
}

// Shared by setDefaults() and by fromHex() for a text without FTP attributes, so both end up with
// the same empty connection.
void LumVRSettings::resetFtpSettings()
{
    ftpHost.clear();
    ftpUsername.clear();
    ftpPassword.clear();
    ftpRemoteRoot = QStringLiteral("/");
    ftpPort = 21;
}

// The result consists of hex digits only, so quotes, line breaks and non-ASCII names in the XML
// need no further escaping wherever the text is stored.
QByteArray LumVRSettings::toHex() const
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // The attributes have to follow directly, as the writer accepts them only while the element's
    // start tag is still open.
    xml.writeEmptyElement("vr_data");
    // fromHex() looks these names up by the same spelling; a name changed on one side only would
    // read as missing.
    const std::pair<const char*, QString> attributes[] = {
        {"vr_enabled", text(vrEnabled)},
        {"hFrames", text(hFrames)},
        {"vFrames", text(vFrames)},
        {"quality", text(quality)},
        {"name", name},
        {"folder", folder},
        {"width", text(width)},
        {"height", text(height)},
        {"uAngleBegin", text(uAngleBegin)},
        {"uAngleEnd", text(uAngleEnd)},
        {"vAngleBegin", text(vAngleBegin)},
        {"vAngleEnd", text(vAngleEnd)},
        {"addResizableGUIButton", text(addResizableGUIButton)},
        {"addPlayGUIButton", text(addPlayGUIButton)},
        {"windowSize", text(windowSize)},
        {"viewport_width", text(viewportWidth)},
        {"viewport_height", text(viewportHeight)},
        {"name_of_div", divName},
        {"rotationDamping", text(rotationDamping)},
        {"mouseSensitivity", text(mouseSensitivity)},
        {"zoomOutEnabled", text(zoomOutEnabled)},
        {"zoomInEnabled", text(zoomInEnabled)},
        {"zoomOut", text(zoomOut)},
        {"zoomIn", text(zoomIn)},
        {"vrType", text(vrType)},
        {"vrCenterType", text(vrCenterType)},
        {"centerNodeId", text(centerNodeId)},
        {"cameraSettingsChanged", text(cameraSettingsChanged)},
        {"showLoading", text(showLoading)},
        {"loadingIcon", loadingIcon},
        {"allowFullscreen", text(allowFullscreen)},
        {"ftpHost", ftpHost},
        {"ftpPort", text(int(ftpPort))},
        {"ftpRemoteRoot", ftpRemoteRoot},
        {"ftpUsername", ftpUsername},
        {"iBooksWidget", text(iBooksWidget)},
        {"iBooksShowDialog", text(iBooksShowDialog)},
        {"animTimeRange", text(animTimeRange)},
        {"animLoop", text(animLoop)},
    };
    // The writer escapes the values, so a name containing "&" or a quote comes back unchanged.
    for (const auto& [attribute, value] : attributes)
        xml.writeAttribute(attribute, value);
    xml.writeEndDocument();
    return document.toHex();
}

// Replaces all settings with those in the text. Without any usable digits the defaults stay. When
// the XML is broken, reading ends at the error, and what was taken from an element before it is
// kept.
void LumVRSettings::fromHex(const QByteArray& hex)
{
    setDefaults();
    // Characters that are no hex digits are skipped, and the digits are taken in pairs.
    QByteArray digits;
    for (const char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c)))
            digits += c;
    // An odd last digit is dropped, so "3c3f7" decodes like "3c3f". This keeps the pairs counted
    // from the front, so a cut-off text still decodes up to the cut.
    const QByteArray document = QByteArray::fromHex(digits.left(digits.size() / 2 * 2));
    if (document.isEmpty())
        return;

    QXmlStreamReader xml(document);
    while (!xml.atEnd() && !xml.hasError()) {
        // Other tokens, such as the document start, are passed over until the element with the
        // settings comes.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"vr_data")
            continue;
        const Attributes a(xml.attributes());
        // From here to cameraSettingsChanged the attributes are taken without a test, so a missing
        // one replaces the default with 0, false or an empty text.
        vrEnabled = a.flag("vr_enabled");
        hFrames = a.number("hFrames");
        vFrames = a.number("vFrames");
        quality = a.number("quality");
        name = a.text("name");
        folder = a.text("folder");
        width = a.number("width");
        height = a.number("height");
        uAngleBegin = a.real("uAngleBegin");
        uAngleEnd = a.real("uAngleEnd");
        vAngleBegin = a.real("vAngleBegin");
        vAngleEnd = a.real("vAngleEnd");
        addResizableGUIButton = a.flag("addResizableGUIButton");
        addPlayGUIButton = a.flag("addPlayGUIButton");
        windowSize = a.flag("windowSize");
        viewportWidth = a.number("viewport_width");
        viewportHeight = a.number("viewport_height");
        divName = a.text("name_of_div");
        rotationDamping = a.number("rotationDamping");
        mouseSensitivity = a.number("mouseSensitivity");
        zoomOutEnabled = a.flag("zoomOutEnabled");
        zoomOut = a.number("zoomOut");
        zoomInEnabled = a.flag("zoomInEnabled");
        zoomIn = a.number("zoomIn");
        vrType = a.number("vrType");
        vrCenterType = a.number("vrCenterType");
        centerNodeId = a.number("centerNodeId");
        cameraSettingsChanged = a.flag("cameraSettingsChanged");

        // The settings from here on are looked up first, so a text without them keeps their
        // defaults; showLoading, for example, stays on.
        if (a.has("showLoading"))
            showLoading = a.flag("showLoading");
        if (a.has("loadingIcon"))
            loadingIcon = a.text("loadingIcon");
        if (a.has("allowFullscreen"))
            allowFullscreen = a.flag("allowFullscreen");
        // The host attribute stands for the whole connection: when it is present all the FTP
        // fields are read, otherwise all are reset. An empty host still counts as present.
        if (a.has("ftpHost")) {
            ftpHost = a.text("ftpHost");
            ftpPort = quint16(a.text("ftpPort").toUInt(nullptr, 10));
            ftpRemoteRoot = a.text("ftpRemoteRoot");
            ftpUsername = a.text("ftpUsername");
            // Scenes written before passwords went to the credential store still carry it.
            ftpPassword = a.text("ftpPassword");
        } else {
            resetFtpSettings();
        }
        // One attribute decides for both flags. When it is there, a missing iBooksShowDialog reads
        // as off instead of keeping its default of on.
        if (a.has("iBooksWidget")) {
            iBooksWidget = a.flag("iBooksWidget");
            iBooksShowDialog = a.flag("iBooksShowDialog");
        }
        // Here too the first attribute decides for the pair; without it the loop setting keeps its
        // default of on.
        if (a.has("animTimeRange")) {
            animTimeRange = a.number("animTimeRange");
            animLoop = a.flag("animLoop");
        }
    }
}

// A scene without VR data has a null text, which is read as an empty one and gives the defaults.
void LumVRSettings::readFromScene(const zevRT_settings& settings)
{
    fromHex(settings.item.text ? QByteArray(settings.item.text) : QByteArray());
}

void LumVRSettings::writeToScene(zevRT_api* api) const
{
    // The renderer copies the text.
    const QByteArray hex = toHex();
    zevRT_settings settings;
    // This points into hex, which has to stay alive and unchanged until set_settings() returns.
    settings.item.text = hex.constData();
    api->set_settings(settings, ZEVRT_SETTINGS_BY_KIND, zevRT_settings_kind::VrData);
}

// Yields the account name and password only when host, user and password are all set, so an
// incomplete login never gives an entry.
std::optional<std::pair<QString, QString>> LumVRSettings::credential() const
{
    if (ftpHost.isEmpty() || ftpUsername.isEmpty() || ftpPassword.isEmpty())
        return std::nullopt;
    return std::pair(credentialAccount(ftpHost, ftpUsername), ftpPassword);
}

QString LumVRSettings::credentialAccount(const QString& host, const QString& user)
{
    // The user comes first: user "u" on host "h" gives "ftp:u@h". Both texts are filled in by one
    // call, so a "%2" inside the user name is not taken for a placeholder. A changed format would
    // no longer match entries stored under the old one.
    return QStringLiteral("ftp:%1@%2").arg(user, host);
}

// Accepts a name that can serve as one path element: "car v1.2" passes, while "a/b", "a\b", "..",
// an empty text and one with a line break do not. The code that builds, packs and deletes outputs
// asks this before it puts the name into a path.
bool LumVRSettings::isSafeName(const QString& text)
{
    if (text.isEmpty() || text == u"." || text == u"..")
        return false;
    return std::ranges::none_of(
        text, [](QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; });
}
