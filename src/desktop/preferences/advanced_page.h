#pragma once

#include "desktop/preferences/preferences_page.h"
#include "engine_api/records/settings.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

/// Realtime and material options, the live link's port, the proxy of the updater and the log's thresholds. The two
/// realtime options reach the renderer only when they changed.
class LumAdvancedPage : public LumPreferencesPage {
    Q_OBJECT

public:
    LumAdvancedPage();

    void apply() override;
    void cancel() override {}
    QString title() const override { return tr("Advanced"); }

private slots:
    void on_proxy_type(int index);
    void on_proxy_auth_change();

private:
    zevRT_settings realtime_;
    bool respectOrder_ = false;
    QCheckBox* fastUpdates_;
    QCheckBox* gpuEffects_;
    QCheckBox* gloss_;
    QCheckBox* linkDuplicates_;
    QCheckBox* animationOrder_;
    QLineEdit* linkPort_;
    QComboBox* proxyType_;
    QLineEdit* proxyHost_;
    QLineEdit* proxyPort_;
    QCheckBox* authentication_;
    QLineEdit* userName_;
    QLineEdit* password_;
    QComboBox* threshold_;
    QCheckBox* showCritical_;
    QSpinBox* history_;
};
