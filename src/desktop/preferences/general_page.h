#pragma once

#include "desktop/preferences/preferences_page.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
class QSpinBox;

/// The realtime render, screenshots, the material previews' environment and backup versions. The pause and the
/// number of render threads reach the renderer as the page is applied.
class LumGeneralPage : public LumPreferencesPage {
    Q_OBJECT

public:
    LumGeneralPage();

    void apply() override;
    void cancel() override {}
    QString title() const override { return tr("General"); }

    /// The item of the pause list that a stored number of seconds selects.
    static int pauseIndex(int seconds);

private slots:
    void fileBrowseClicked();
    void formatActivated(const QString& text);
    void compressionSliderChanged(int value);
    void compressionEditChanged();

private:
    void fillCoreList();

    QCheckBox* adjustAspect_;
    QCheckBox* autoUpdate_;
    QComboBox* pause_;
    QComboBox* cores_;
    QComboBox* format_;
    QSlider* quality_;
    QLineEdit* qualityField_;
    QCheckBox* promptFileName_;
    QCheckBox* saveCamera_;
    QLineEdit* materialImage_;
    QCheckBox* backups_;
    QSpinBox* backupDepth_;
};
