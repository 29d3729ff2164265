#pragma once

#include <QString>

struct LumVRSettings;

/// Packs a finished VR viewer, F/N, as the widget bundle F/N.wdgt that e-books embed: Info.plist, a preview picture
/// Default.png and a copy of the viewer. One thread; the settings outlive the writer.
class LumVRIBooksWidgetWriter {
public:
    explicit LumVRIBooksWidgetWriter(const LumVRSettings* settings) : settings_(*settings) {}

    /// False when no usable bundle was written, or the user kept the old one.
    bool create();

    /// The first picture of the VR's kind in the folder, then in its sub-folders depth first; empty when none.
    QString firstImage(const QString& folder) const;

    /// What the bundle's identifier is made of: the name's words joined by "-", of letters only.
    static QString bundleIdentifier(const QString& name);

private:
    const LumVRSettings& settings_;
};
