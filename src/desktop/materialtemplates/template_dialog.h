#pragma once

#include <QWidget>

class LumContext;
class LumMaterialTemplate;
class LumMaterialTemplateList;
class LumMaterialTemplateTreeWidget;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

/// The editor of material templates: their list, the rules of the selected one, and the commands that make, copy,
/// exchange and apply them. Every edit is saved at once. The main window makes one and shows it again; closing
/// hides it. For the GUI thread only.
class LumMaterialTemplateDialog : public QWidget {
    Q_OBJECT

public:
    explicit LumMaterialTemplateDialog(QWidget* parent);
    ~LumMaterialTemplateDialog() override;

    LumMaterialTemplateList* templateList() const { return list_; }
    LumMaterialTemplateTreeWidget* ruleTree() const { return tree_; }

    /// The first "Template N" that is free, counting from one more than the number of templates.
    QString nextTemplateName() const;

public slots:
    void templateSelected();
    void addAutomaticTemplatePart();
    void addAutomaticTemplateMaterial();
    void addManualTemplatePart();
    void addManualTemplateMaterial();
    void duplicateTemplate();
    void populateTemplateList();
    void addItem();
    void deleteItem();
    void exportClicked();
    void importClicked();
    void applyScene();
    void applySelected();
    void templateUpdated();

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    LumMaterialTemplate* addTemplate(int type);
    LumMaterialTemplate* addAutomaticTemplate(int type);
    void save(LumMaterialTemplate& tmpl);

    LumContext& context_;
    LumMaterialTemplateTreeWidget* tree_;
    LumMaterialTemplateList* list_;
    QToolButton *addButton_, *gearButton_;
    QPushButton* apply_;
    QMenu *applyMenu_, *gearMenu_, *addMenu_;
    QLabel *title_, *type_;
};
