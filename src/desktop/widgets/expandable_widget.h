#pragma once

#include <QLabel>
#include <QWidget>

class QVBoxLayout;

/// The header of a collapsible section: a disclosure triangle and a title. Any press flips it.
class LumExpandWidget : public QWidget {
    Q_OBJECT
public:
    explicit LumExpandWidget(const QString& title);

    bool isExpanded() const { return expanded_; }
    /// Emits nothing.
    void setExpanded(bool expanded);

signals:
    void toggle(bool expanded);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool expanded_ = false;
    QString title_;
};

/// A section whose content is shown or hidden by a click on its header. It starts collapsed.
class LumExpandableWidget : public QWidget {
    Q_OBJECT
public:
    explicit LumExpandableWidget(const QString& title);

    void addWidget(QWidget* widget);
    void addLayout(QLayout* layout);
    /// Emits nothing.
    void setExpanded(bool open);
    /// The content is visible, which it is not while the whole section is hidden.
    bool isExpanded() const;

signals:
    /// The user opened or closed the section.
    void visible(bool open);

public slots:
    void onToggle(bool open);

private:
    LumExpandWidget* header_;
    QVBoxLayout* contentLayout_;
    QWidget* content_;
};

/// A label that reports a left double click.
class LumLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void click();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
