/*
 * Opens the program's windows in several languages and collects every text that does not fit.
 * cutTexts() measures what is visible below one widget; PageWalker brings tabs, stacked pages and
 * wizard pages to the front and calls it; LookingShell passes modal dialogs to the same walker, so
 * their faults join the same list. TextFit installs the translators before it builds the main
 * window and removes them after it. The wizard and project window tests drive their pages by hand
 * through all of lumLanguages(). Faults are gathered as strings and checked at the end, so one run
 * can list many.
 */
#include "core/scene/shading/material.h"
#include "desktop/animation/animation_wizard.h"
#include "desktop/animation/wizard_pages.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/languages.h"
#include "desktop/app/main_window/file_conflict_dialog.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/import/import_manager.h"
#include "desktop/library/color_dialogs.h"
#include "desktop/library/library_page.h"
#include "desktop/library/library_window.h"
#include "desktop/material_editor/material_edit_page.h"
#include "desktop/materialtemplates/template_widgets.h"
#include "desktop/network/cluster_settings_dialog.h"
#include "desktop/network/network_diagnostics_dialog.h"
#include "desktop/network/realtime_network_dialog.h"
#include "desktop/preferences/folder_page.h"
#include "desktop/project/element_selection_dialog.h"
#include "desktop/project/project_window.h"
#include "desktop/realtime/central_widget.h"
#include "desktop/render/render_dialog.h"
#include "desktop/timeline/timeline_settings.h"
#include "desktop/timeline/timeline_window.h"
#include "desktop/vr/rotation_center_widget.h"
#include "desktop/vr/vr_wizard.h"
#include "desktop/vr/vr_wizard_pages.h"
#include "desktop/widgets/color_dialog.h"
#include "support/test_application.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWizard>

#include <gtest/gtest.h>

namespace {

// A closed solid in OBJ text: four vertices, and four triangles whose indices count from 1. Each
// edge belongs to two faces, which run along it in opposite directions.
constexpr const char* tetrahedron = "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 0 0 1\nf 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n";

// Reduces a text to what is drawn: rich text loses its tags, a mnemonic's ampersand goes, and a
// doubled ampersand becomes one. The doubled ones are set aside as \x01 first, because removing
// the single ones would take them too. "Save && &Close" gives "Save & Close".
QString plain(QString text)
{
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    return text.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// Gives the raw text, mnemonics included. Other kinds of widget yield an empty string, and
// describe() then names them without a text.
QString textOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return {};
}

/// A widget as a failure names it: its class, its name if it has one, and its text.
QString describe(const QWidget* widget, const QString& text)
{
    QString name = widget->metaObject()->className();
    // Names that begin with qt_ are Qt's own for the inner parts of its widgets, so they are left
    // out.
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
        name += "#" + widget->objectName();
    // Line breaks are folded into spaces to keep a fault on one line. Only the first 60 characters
    // are shown, so two long texts with the same beginning look alike in a fault.
    const QString shown = plain(text).simplified();
    return shown.isEmpty() ? name : QString("%1 \"%2\"").arg(name, shown.left(60));
}

QString widthFault(const QWidget* widget, const QString& text, int has, int needs)
{
    return QString("%1 is %2 px wide and needs %3").arg(describe(widget, text)).arg(has).arg(needs);
}

/// The widest line of a text broken where its language allows it to break, to fit a width if it can.
int widestLine(const QString& text, const QFont& font, int width)
{
    // Lays each paragraph out as Qt would wrap it. A word that cannot be broken keeps its natural
    // width even when that exceeds the limit, so a result above `width` means that wrapping cannot
    // make the text fit: a word of 80 px in a width of 50 returns 80.
    int widest = 0;
    for (const QString& paragraph : text.split('\n')) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Widths are fractions of pixels here. Rounding up keeps a line of 50.2 px from
            // passing as 50.
            widest = std::max(widest, int(std::ceil(line.naturalTextWidth())));
        }
        layout.endLayout();
    }
    return widest;
}

/// The line edit of a field that holds a number: a spin box's, or one that takes only numbers.
const QLineEdit* numberField(const QWidget* widget)
{
    // A spin box edits its value in a child QLineEdit, which is recognised by its parent. An edit
    // that stands alone counts by its validator. qobject_cast takes null, so an edit with neither
    // a parent nor a validator falls through to the null result.
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    if (!edit)
        return nullptr;
    if (qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) ||
        qobject_cast<const QIntValidator*>(edit->validator()) ||
        qobject_cast<const QDoubleValidator*>(edit->validator()))
        return edit;
    return nullptr;
}

// Goes down into nested layouts, whose widgets are not among the outer layout's own items. A child
// that was placed by hand is not found, and so cutTexts() does not count it as overlapping.
bool managedBy(const QLayout* layout, const QWidget* widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && managedBy(item->layout(), widget)))
            return true;
    }
    return false;
}

/// Where the texts of a window or a dock do not fit: labels, buttons, check boxes, group titles, tabs, list rows,
/// headers and combo boxes narrower than their texts, and widgets of one layout that lie over each other. Only what is
/// shown counts, so each page of a window is looked at while it is the current one.
QStringList cutTexts(QWidget* root)
{
    QStringList faults;
    // isVisible() is false below a hidden ancestor, which leaves out pages that are not in front.
    // isAncestorOf() holds only within one window, so a separate window that `root` owns is left
    // out too, although findChildren() lists it.
    const auto visible = [root](const QWidget* widget) {
        return widget->isVisible() && (widget == root || root->isAncestorOf(widget));
    };
    // findChildren() does not return `root` itself. It is added so that its own layout is checked
    // for overlaps and its own text is measured.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : std::as_const(widgets)) {
        if (!visible(widget))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        // A widget is measured by the first branch whose whole condition holds; the overlap check
        // after the chain runs whichever branch that was. Labels that show a picture are passed
        // over here.
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty() && !label->pixmap()) {
            const QString text = plain(label->text());
            const int width = label->contentsRect().width();
            if (label->wordWrap()) {
                // Wrapping can fail in two ways. Either one unbreakable piece is wider than the
                // label, or the lines fit sideways but need more height than there is. The height
                // is asked for only in the second case, since a wrong width would make it
                // meaningless.
                if (const int longest = widestLine(text, label->font(), width); longest > width)
                    faults += widthFault(label, text, width, longest);
                else if (label->height() < label->heightForWidth(label->width()))
                    faults += QString("%1 is %2 px high and needs %3")
                                  .arg(describe(label, text))
                                  .arg(label->height())
                                  .arg(label->heightForWidth(label->width()));
            } else if (label->width() < label->sizeHint().width() &&
                       std::ranges::any_of(text.split('\n'), [&](const QString& line) {
                           // A label below its size hint may be short of nothing but margin. It
                           // counts as cut only if one of its lines is also wider than the
                           // contents.
                           return metrics.horizontalAdvance(line) > width;
                       })) {
                // The two numbers are those of the whole label with its margins, not of the line
                // that was too long.
                faults += widthFault(label, text, label->width(), label->sizeHint().width());
            } else if (label->height() < metrics.height()) {
                faults += QString("%1 is %2 px high").arg(describe(label, text)).arg(label->height());
            }
        } else if (auto* button = qobject_cast<QPushButton*>(widget); button && !button->text().isEmpty()) {
            const QStyle* style = button->style();
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            // A style may make a push button's size hint wider than its text requires, so the need
            // is added up from its parts instead. With an icon of 16 px, a text of 100 px needs
            // 100 + 20 px, plus the style's margin, its frame on both sides and, for a button with
            // a menu, the arrow.
            const int needs =
                metrics.horizontalAdvance(plain(button->text())) + icon +
                style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) +
                (button->menu() ? style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button) : 0);
            if (button->width() < needs)
                faults += widthFault(button, button->text(), button->width(), needs);
        } else if ((qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) &&
                   !static_cast<QAbstractButton*>(widget)->text().isEmpty()) {
            // The condition has just established one of two classes that both derive from
            // QAbstractButton, so the static_cast is valid.
            auto* box = static_cast<QAbstractButton*>(widget);
            if (box->width() < box->sizeHint().width())
                faults += widthFault(box, box->text(), box->width(), box->sizeHint().width());
        } else if (auto* tool = qobject_cast<QToolButton*>(widget);
                   tool && !tool->text().isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly &&
                   !(tool->toolButtonStyle() == Qt::ToolButtonFollowStyle && !tool->icon().isNull())) {
            // Only buttons that are sure to draw their text get here. Icon-only ones are skipped,
            // and so are those that follow the style and have an icon, because the style may show
            // the icon alone.
            if (tool->width() < tool->sizeHint().width())
                faults += widthFault(tool, tool->text(), tool->width(), tool->sizeHint().width());
        } else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty()) {
            // A group box's minimum size hint covers its title and its contents. A box that is too
            // narrow for its contents is therefore reported under its title as well.
            if (group->width() < group->minimumSizeHint().width())
                faults += widthFault(group, group->title(), group->width(), group->minimumSizeHint().width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget); tabs && tabs->count() > 0) {
            // A tab bar below its size hint has to scroll or shorten its tabs. One fault names
            // them all, because the bar as a whole is short of room.
            if (tabs->width() < tabs->sizeHint().width()) {
                QStringList names;
                for (int i = 0; i < tabs->count(); ++i)
                    names += tabs->tabText(i);
                faults += widthFault(tabs, names.join(" | "), tabs->width(), tabs->sizeHint().width());
            }
        } else if (auto* list = qobject_cast<QListView*>(widget);
                   list && list->viewMode() == QListView::ListMode && list->model()) {
            // A visible horizontal scroll bar already shows that some row is too wide, so it gives
            // one fault for the whole list. The rows are measured singly only without it, as when
            // the list's policy keeps the bar off and long rows are cut.
            if (list->horizontalScrollBar()->isVisible())
                faults += QString("%1 scrolls sideways").arg(describe(list, {}));
            else
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                    const QModelIndex index = list->model()->index(row, list->modelColumn(), list->rootIndex());
                    if (list->isRowHidden(row))
                        continue;
                    // The hint comes from the row's delegate, so it includes an icon or a check
                    // mark, and it is compared with the viewport, which excludes the frame and a
                    // vertical scroll bar.
                    const int needs = list->sizeHintForIndex(index).width();
                    if (needs > list->viewport()->width())
                        faults += widthFault(list, index.data().toString(), list->viewport()->width(), needs);
                }
        } else if (auto* header = qobject_cast<QHeaderView*>(widget);
                   header && header->orientation() == Qt::Horizontal && header->model()) {
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            // `section` is a logical index, which both headerData() and sectionSize() expect, so a
            // text stays paired with its own width even if the columns have been moved.
            for (int section = 0; section < header->count(); ++section) {
                const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
                if (header->isSectionHidden(section) || text.isEmpty())
                    continue;
                const int needs = header->fontMetrics().horizontalAdvance(text) + margin;
                if (header->sectionSize(section) < needs)
                    faults += widthFault(header, text, header->sectionSize(section), needs);
            }
        } else if (auto* bar = qobject_cast<QToolBar*>(widget)) {
            // Qt gives this name to the button that a tool bar shows when some of its actions do
            // not fit.
            const auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
            if (more && more->isVisible())
                faults += QString("%1 hides some of its buttons behind its extension").arg(describe(bar, {}));
        } else if (const QLineEdit* edit = numberField(widget); edit && !edit->text().isEmpty()) {
            // A number cut at either end reads as another number.
            QStyleOptionFrame option;
            // initFrom() does not fill in the frame's width, and the style reads it to work out
            // the contents rectangle, so it is set here, with 0 for an edit without a frame.
            option.initFrom(edit);
            option.lineWidth =
                edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
            const QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
            const QMargins margins = edit->textMargins();
            // Qt's line edit keeps two pixels of its own on each side of the text.
            const int has = area.width() - margins.left() - margins.right() - 4;
            // With a contents area of 50 px and no text margins, `has` is 46, so a number of 47 px
            // is reported.
            const int needs = metrics.horizontalAdvance(edit->text());
            // For a spin box the fault names the box itself rather than the edit inside it, whose
            // qt_ name describe() would drop.
            if (has < needs)
                faults += widthFault(edit->parentWidget() && qobject_cast<QAbstractSpinBox*>(edit->parentWidget())
                                         ? edit->parentWidget()
                                         : edit,
                                     edit->text(), has, needs);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget);
                   combo && !combo->isEditable() && !combo->currentText().isEmpty()) {
            // The style's edit field rectangle leaves out the frame and the arrow, so its width is
            // the room left for icon and text. Only the current entry is measured, not the others
            // in the list.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.frame = combo->hasFrame();
            const int has = combo->style()
                                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                                .width();
            const int icon = combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4;
            const int needs = metrics.horizontalAdvance(combo->currentText()) + icon;
            if (has < needs)
                faults += widthFault(combo, combo->currentText(), has, needs);
        }

        // Compares the visible children that this widget's layout places, each pair once.
        // Neighbours that merely touch do not intersect: a child at x 0 with a width of 50 ends at
        // pixel 49, and the next one starts at 50.
        if (const QLayout* layout = widget->layout()) {
            QList<QWidget*> laidOut;
            for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (visible(child) && managedBy(layout, child))
                    laidOut += child;
            for (qsizetype i = 0; i < laidOut.size(); ++i)
                for (qsizetype j = i + 1; j < laidOut.size(); ++j)
                    if (laidOut[i]->geometry().intersects(laidOut[j]->geometry()))
                        faults += QString("%1 overlaps %2")
                                      .arg(describe(laidOut[i], textOf(laidOut[i])),
                                           describe(laidOut[j], textOf(laidOut[j])));
        }
    }
    return faults;
}

// Runs several rounds because handling one batch of events can post another, as when a new layout
// resizes a child that then lays out its own children. Three is a fixed number, not a proof that
// nothing is pending.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

/// A window's title for a failure or a file name, in its own language.
QString titleOf(const QWidget* window)
{
    return window->windowTitle().isEmpty() ? window->metaObject()->className() : window->windowTitle();
}

/// Looks at each page of windows in one language: every tab and stacked page, each wizard page, nested ones too.
/// With LUMETRA_TEXT_FIT_SHOTS set to a folder, keeps a picture of each page there.
class PageWalker {
public:
    explicit PageWalker(QString language) : language_(std::move(language)) {}

    // Steps through a wizard with its own navigation and hands anything else to walkPages()
    // directly. Faults add up over calls, so one walker can serve many windows.
    void walk(QWidget* window, const QString& where)
    {
        // A docked panel or a page within a window has no exposure of its own to wait for. The
        // result is dropped on purpose: a window that is not exposed in five seconds is still
        // looked at.
        if (window->isWindow())
            std::ignore = QTest::qWaitForWindowExposed(window, 5'000);
        if (auto* wizard = qobject_cast<QWizard*>(window)) {
            QSet<int> visited;
            // The wizard stays where it is when next() is called on the last page or on one that
            // refuses to be left. The set ends the loop then; without it, the same page would come
            // round forever.
            while (wizard->currentId() != -1 && !visited.contains(wizard->currentId())) {
                visited.insert(wizard->currentId());
                walkPages(window, window, where + " > " + wizard->currentPage()->title());
                // A page that waits for a choice gets its first one.
                if (!wizard->button(QWizard::NextButton)->isEnabled())
                    for (QRadioButton* choice : wizard->currentPage()->findChildren<QRadioButton*>())
                        if (choice->isVisible() && choice->isEnabled()) {
                            // One choice is enough to move on. The pages that other choices would
                            // lead to are not visited.
                            choice->click();
                            break;
                        }
                wizard->next();
                settle();
            }
            return;
        }
        walkPages(window, window, where);
    }

    // Each entry carries the language and the place where the fault was first seen.
    QStringList faults;
    /// The case that is being looked at, for the names of the dialogs that it opens.
    QString opener;

private:
    void look(QWidget* window, const QString& where)
    {
        settle();
        // The first result only decides whether to wait. If it holds anything, it is thrown away
        // and the second one counts.
        QStringList found = cutTexts(window);
        if (!found.isEmpty()) {
            // A window that the display server has not yet given its size may show an earlier one for a moment.
            QTest::qWait(200);
            found = cutTexts(window);
        }
        for (const QString& fault : std::as_const(found)) {
            const QString entry = QString("%1: %2: %3").arg(language_, where, fault);
            // The key is the fault without its place. A panel that is cut in the same way behind
            // twenty pages is listed once, under the first of them, while the same widget at
            // another width makes another text and is listed again.
            if (!seen_.contains(fault)) {
                seen_.insert(fault);
                faults += entry;
            }
        }
        // Pictures are taken of pages without faults too. A later page whose shortened name is the
        // same replaces the earlier picture.
        if (const QString folder = qEnvironmentVariable("LUMETRA_TEXT_FIT_SHOTS"); !folder.isEmpty()) {
            QString name = QString("%1 %2").arg(language_, where).simplified();
            // Each run of characters that are not letters, digits or underscores becomes one
            // underscore, so "german main window > Scene" gives "german_main_window_Scene". The
            // Unicode option keeps Japanese and Chinese letters, which would otherwise all turn
            // into underscores.
            name.replace(QRegularExpression("[^\\w]+", QRegularExpression::UseUnicodePropertiesOption), "_");
            QDir().mkpath(folder);
            window->grab().save(QString("%1/%2.png").arg(folder, name.left(120)));
        }
    }

    /// The stacks directly below `root`, not those inside another stack below it.
    static QList<QStackedWidget*> outerStacks(QWidget* root)
    {
        QList<QStackedWidget*> found;
        // A QTabWidget keeps its pages in a QStackedWidget of its own, so tabs are found by this
        // search as well.
        for (QStackedWidget* stack : root->findChildren<QStackedWidget*>()) {
            // A stack on a page that is not in front is left out for now. walkPages() searches
            // again below each page once it has shown it.
            bool outer = stack->isVisible();
            // The climb stops before `root`, so a `root` that is itself a stack does not
            // disqualify those below it.
            for (QWidget* up = stack->parentWidget(); outer && up != root; up = up->parentWidget())
                outer = !qobject_cast<QStackedWidget*>(up);
            if (outer)
                found += stack;
        }
        return found;
    }

    void walkPages(QWidget* window, QWidget* root, const QString& where)
    {
        // Calls itself for each page until no stack is left below `root`, and then looks at the
        // whole window, not just at that page. With two tabs of which the second has three inner
        // tabs, the window is looked at four times. Stacks side by side are walked one after
        // another, not in every combination.
        const QList<QStackedWidget*> stacks = outerStacks(root);
        if (stacks.isEmpty()) {
            look(window, where);
            return;
        }
        // A page may build its widgets anew when it is shown, and so delete the stacks found before.
        for (const QPointer<QStackedWidget> stack : stacks) {
            // Pages are turned through the tabs or the list where there is one, so that the
            // selection and the page shown agree and whatever follows the selection runs. The
            // stack is switched directly only when it has neither.
            const QPointer<QTabWidget> tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr);
            const QPointer<QListWidget> list = pageList(stack);
            const int former = stack ? stack->currentIndex() : 0;
            // Both the pointer and the count are read anew each round, since turning a page can
            // delete the stack or change its pages.
            for (int i = 0; stack && i < stack->count(); ++i) {
                QString page = stack->widget(i)->windowTitle();
                if (tabs) {
                    tabs->setCurrentIndex(i);
                    page = plain(tabs->tabText(i));
                } else if (list) {
                    list->setCurrentRow(i);
                    page = list->item(i)->text();
                } else {
                    stack->setCurrentIndex(i);
                }
                if (page.isEmpty())
                    page = QString::number(i + 1);
                settle();
                // settle() may have run code that removed the stack or some of its pages, so the
                // index is tested again before widget(i) is used. A stack with a single page adds
                // nothing to the place.
                if (stack && i < stack->count())
                    walkPages(window, stack->widget(i), stack->count() > 1 ? where + " > " + page : where);
            }
            // Puts back the page that was current before the walk, through the same control that
            // turned the pages, if it still exists.
            if (tabs)
                tabs->setCurrentIndex(former);
            else if (list)
                list->setCurrentRow(former);
            else if (stack)
                stack->setCurrentIndex(former);
        }
    }

    /// The list beside a stack that chooses its pages, if there is one.
    static QListWidget* pageList(QStackedWidget* stack)
    {
        if (!stack || !stack->parentWidget())
            return nullptr;
        // The match is by structure alone: a list with the same parent as the stack and as many
        // entries as the stack has pages. That equal count is what lets walkPages() take row i for
        // page i.
        for (QListWidget* list : stack->parentWidget()->findChildren<QListWidget*>(Qt::FindDirectChildrenOnly))
            if (list->count() == stack->count())
                return list;
        return nullptr;
    }

    QString language_;
    QSet<QString> seen_;
};

/// Answers every dialog by looking at each of its pages, then closing it. It chooses no file and starts nothing.
class LookingShell final : public LumShell {
public:
    explicit LookingShell(PageWalker& walker) : walker_(walker) {}

    // Takes the place of a modal loop: the dialog is shown, walked and hidden, and the caller gets
    // a refusal. A dialog that opens another through this shell while it is walked leads back into
    // this method.
    int exec(QDialog& dialog) override
    {
        dialog.show();
        settle();
        walker_.walk(&dialog, walker_.opener + " > " + titleOf(&dialog));
        dialog.hide();
        // A refusal has two forms, because callers of a message box compare the result with a
        // standard button, and callers of other dialogs with a dialog code.
        return qobject_cast<QMessageBox*>(&dialog) ? int(QMessageBox::Cancel) : int(QDialog::Rejected);
    }
    QStringList chooseFiles(QFileDialog&) override { return {}; }
    void openUrl(const QUrl&, QWidget* = nullptr) override {}
    void startDetached(const QString&, const QStringList&) override {}
    void exit(int) override {}

private:
    PageWalker& walker_;
};

struct Language {
    const char* key;
};

// GoogleTest finds this function by its argument's type and uses it to print the parameter.
// Without it, a failure would show the struct as bytes.
void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.key;
}

// Holds a main window in the language of the test's parameter, together with the walker and the
// shell that look at whatever it opens.
class TextFit : public testing::TestWithParam<Language> {
protected:
    TextFit()
    {
        const QList<LumLanguage>& languages = lumLanguages();
        const auto found = std::ranges::find(languages, QString(GetParam().key), &LumLanguage::key);
        EXPECT_NE(found, languages.end());
        EXPECT_TRUE(qtCatalogue_.load(":/language/" + found->qtQmFile));
        EXPECT_TRUE(ownCatalogue_.load(":/language/" + found->qmFile));
        QApplication::installTranslator(&qtCatalogue_);
        // Qt searches the translator that was installed last first, so where both catalogues hold
        // a text, the program's own wins.
        QApplication::installTranslator(&ownCatalogue_);

        // The settings are changed before the window is built, so that it starts with them.
        settings.language = GetParam().key;
        settings.enableAutoUpdate = false;
        window.emplace(LUMETRA_BIN_DIR "/lumetra4", LumStartupOptions{.showSplash = false});
        app->importManager->programFolder = LUMETRA_BIN_DIR;
        awaitPicture();
        window->show();
        settle();
    }

    ~TextFit() override
    {
        // The window goes while its catalogues are still installed. Removing a translator sends a
        // language change to the widgets that are alive, and the translators themselves are
        // destroyed only after this body.
        window.reset();
        QApplication::removeTranslator(&ownCatalogue_);
        QApplication::removeTranslator(&qtCatalogue_);
    }

    // Asks the view for a picture again and again, with events handled in between, until it
    // delivers one. Running out of the 60 seconds marks the test as failed but does not stop it.
    void awaitPicture()
    {
        QByteArray bytes;
        auto* view = window->findChild<LumCentralWidget*>();
        EXPECT_TRUE(QTest::qWaitFor([&] { return view->grabImage(&bytes, {}, "PNG"); }, 60'000));
    }

    /// The main window's action with this text of the source, in the language shown.
    QAction* action(const char* text, const char* context = "LumMainWindow")
    {
        // The entry is looked up by its translated text, so callers write the source text exactly,
        // dots included. With a wrong context, translate() returns the source text unchanged, and
        // the search would compare that with the translated entries.
        const QString shown = QCoreApplication::translate(context, text);
        for (QAction* action : window->findChildren<QAction*>())
            if (action->text() == shown)
                return action;
        ADD_FAILURE() << "no entry " << text;
        return nullptr;
    }

    /// Opens a window and looks at every page of each window that it showed, modal or not.
    void open(const QString& name, const std::function<void()>& opening)
    {
        // Docked panels are no top-level widgets, so they are added by hand; floating ones are in
        // the first list already. Menus are dropped, as they close by themselves.
        const auto shown = [this] {
            QList<QWidget*> windows = QApplication::topLevelWidgets();
            for (QDockWidget* dock : window->findChildren<QDockWidget*>())
                if (!dock->isWindow())
                    windows += dock;
            windows.removeIf([](QWidget* widget) { return !widget->isVisible() || qobject_cast<QMenu*>(widget); });
            return windows;
        };
        // Modal dialogs are over when opening() returns, since LookingShell has walked them by
        // then. The comparison with this list finds what stays open: modeless windows and panels.
        const QList<QWidget*> before = shown();
        // Has to be set before opening(), because LookingShell::exec() reads it for the names of
        // the dialogs.
        walker.opener = name;
        opening();
        settle();
        // A progress window belongs to work that goes on, and closes when the work ends.
        for (QPointer<QWidget> widget : shown())
            if (!before.contains(widget)) {
                walker.walk(widget, name + " > " + titleOf(widget));
                // Walking may delete the window, so the guarded pointer is tested again. Closing
                // matters for the cases that follow: a window left open would be in their `before`
                // list and would not be walked if they opened it.
                if (widget && !qobject_cast<QProgressDialog*>(widget))
                    widget->close();
            }
    }

    // Brings a model into the scene by accepting the import dialog. LookingShell would refuse it,
    // and nothing would be loaded.
    void importModel()
    {
        const QString file = QString::fromStdString(app.folder.write("part.obj", tetrahedron));
        ScriptedShell accepting;
        accepting.onNextDialog([](QDialog& dialog) {
            dialog.accept();
            return dialog.result();
        });
        window->importFile(file);
        awaitPicture();
    }

    // The order of these members counts: `settings` refers into `app`, and `shell` keeps a
    // reference to `walker`.
    TestApplication app;
    LumSettings& settings = *app->configuration;
    PageWalker walker{GetParam().key};
    LookingShell shell{walker};
    // Optional so that the constructor can build it after the translators are installed, and the
    // destructor can end it before they are removed.
    std::optional<LumMainWindow> window;

private:
    QTranslator qtCatalogue_;
    QTranslator ownCatalogue_;
};

// Checks the checker. Each kind of widget is built once with room and once squeezed, and must give
// no fault and exactly one. If cutTexts() found nothing at all, the tests of the real windows
// would pass without meaning anything.
TEST(TextFitCheck, FindsEachKindOfCutTextAndOverlapAndPassesAWindowThatFits)
{
    const QString longText = "Eine ziemlich lange Beschriftung";
    // The name of a case is also the word that its fault must contain: a class name, or "high"
    // from the message about a label's height.
    const std::pair<const char*, std::function<QWidget*(bool cut)>> cases[] = {
        {"QLabel", [&](bool) { return new QLabel(longText); }},
        {"QPushButton", [&](bool) { return new QPushButton(longText); }},
        {"QCheckBox", [&](bool) { return new QCheckBox(longText); }},
        {"QGroupBox", [&](bool) { return new QGroupBox(longText); }},
        {"QListWidget",
         [&](bool) {
             auto* list = new QListWidget;
             list->addItems({"Kurz", longText});
             return list;
         }},
        {"QComboBox",
         [&](bool) {
             auto* combo = new QComboBox;
             combo->addItem(longText);
             return combo;
         }},
        {"QLineEdit",
         [&](bool) {
             auto* edit = new QLineEdit("2.66667");
             // The validator is what makes this a number field. Without it, numberField() would
             // pass over the edit.
             edit->setValidator(new QDoubleValidator(edit));
             return edit;
         }},
        {"QSpinBox",
         [&](bool) {
             auto* box = new QSpinBox;
             // The range comes first, because a spin box's default maximum of 99 would clamp the
             // value.
             box->setRange(1, 200000);
             box->setValue(123456);
             return box;
         }},
        {"high",
         [&](bool cut) {
             auto* label = new QLabel(longText + " " + longText + " " + longText);
             label->setWordWrap(true);
             // This case is about height, so the label keeps its width and is held to one line's
             // height while its text needs more.
             if (cut)
                 label->setFixedHeight(label->fontMetrics().height());
             return label;
         }},
    };
    for (const auto& [kind, make] : cases)
        for (const bool cut : {false, true}) {
            QWidget window;
            QWidget* widget = make(cut);
            auto* layout = new QVBoxLayout(&window);
            layout->addWidget(widget);
            // The width of 40 px is set on the widget itself, since the window's layout would
            // otherwise give it the room it asks for.
            if (cut && QString(kind) != "high")
                widget->setFixedWidth(40);
            window.show();
            settle();
            const QStringList faults = cutTexts(&window);
            if (cut) {
                // An assertion, not an expectation, because first() on the next line needs a list
                // that is not empty.
                ASSERT_EQ(faults.size(), 1) << kind << ": " << faults.join('\n').toStdString();
                EXPECT_TRUE(faults.first().contains(kind)) << faults.first().toStdString();
            } else {
                EXPECT_TRUE(faults.isEmpty()) << kind << ": " << faults.join('\n').toStdString();
            }
        }

    QWidget window;
    auto* first = new QLabel("Links");
    auto* second = new QLabel("Rechts");
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    settle();
    EXPECT_TRUE(cutTexts(&window).isEmpty());
    // Moves the label without telling the layout. cutTexts() runs before any event is handled, so
    // no new layout can put it back in between.
    second->move(first->pos());
    EXPECT_EQ(cutTexts(&window), QStringList(R"(QLabel "Links" overlaps QLabel "Rechts")"));
}

// Walks the main window while it is empty, then imports a model and opens each of the other
// windows in turn.
TEST_P(TextFit, EveryWindowShowsItsTextsWhole)
{
    walker.walk(&*window, "main window");
    importModel();
    QWidget* const parent = &*window;
    LumContext* const context = &app.context;
    // Takes a temporary, so that a dialog can be built within the call, and runs it through the
    // shell. The dialog's own exec() would wait for a user.
    const auto run = [](QDialog&& dialog) { LumShell::instance().exec(dialog); };

    const QList<std::pair<const char*, std::function<void()>>> windows = {
        {"import", [&] { window->importFile(QString::fromStdString(app.folder.write("more.obj", tetrahedron))); }},
        {"revisions", [&] { action("Revision Manager...")->trigger(); }},
        {"model units", [&] { action("Set Model Units")->trigger(); }},
        {"preferences", [&] { window->preferenceDialog(); }},
        {"render", [&] { window->render(); }},
        {"realtime network", [&] { window->realtimeNetworkRendering(); }},
        {"VR wizard", [&] { window->showVRWizard(); }},
        {"log", [&] { action("Log...")->trigger(); }},
        {"material templates", [&] { action("Material Templates")->trigger(); }},
        {"stereoscopic", [&] { action("Stereoscopic Settings")->trigger(); }},
        {"hot keys", [&] { action("Hot Keys Overview...")->trigger(); }},
        {"disclaimers", [&] { action("Disclaimers")->trigger(); }},
        {"about", [&] { action("About")->trigger(); }},
        {"project", [&] { window->findChild<LumProjectWindow*>()->open(LumProjectWindow::Scene); }},
        {"library", [&] { window->findChild<LumLibraryWindow*>()->open(LumLibraryWindow::MaterialsPage); }},
        {"material editor",
         [&] {
             auto* project = window->findChild<LumProjectWindow*>();
             auto* page = project->findChild<LumMaterialEditPage*>();
             // A material is opened for editing before the panel is shown, so that the page has
             // one whose type can be changed.
             page->editMaterial(zev_material_find(*app.api().scene(), "Default", zevMaterial::InProject)->id, -1);
             project->open(LumProjectWindow::Material);
             // Each type of material has a form of its own. The form of a light without its file asks for one, which
             // the shell answers.
             for (int type = 0; type < page->typeCombo()->count(); ++type) {
                 const QString name = page->typeCombo()->itemText(type);
                 page->typeCombo()->setCurrentIndex(type);
                 settle();
                 // settle() does not deliver deferred deletions when no event loop runs. They are
                 // sent here so that the widgets of the former type are gone before the walker
                 // gathers the page's children.
                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                 // Each type is walked at once. open() looks only after this function has
                 // returned, when the last type alone would be left to see.
                 walker.walk(page, "material editor > " + name);
             }
             // With the panel closed again, open() finds no new window and does not walk it a
             // second time.
             project->close();
         }},
        {"timeline", [&] { window->findChild<LumTimelineWindow*>()->open(); }},
        {"timeline settings", [&] { run(LumTimelineSettings(context, parent)); }},
        {"animation preview", [&] { window->findChild<LumTimelineWindow*>()->onBeginPreview(); }},
        {"animation wizard", [&] { run(LumAnimationWizard(context, parent)); }},
        {"cluster settings", [&] { run(LumRTClusterSettingsDialog(parent)); }},
        {"network diagnostics", [&] { run(LumRealtimeNetworkDiagnosticsDialog(parent)); }},
        {"realtime network window",
         [&] { run(LumRealtimeNetworkDialog(parent, window->findChild<LumRenderDialog*>())); }},
        {"file conflict",
         [&] {
             const QString existing = app.folder.path().c_str() + QString("/existing.png");
             const QString incoming = app.folder.path().c_str() + QString("/incoming.png");
             // Both files are written before the dialog is built, in the same size but in
             // different colours.
             QImage picture(32, 32, QImage::Format_RGB32);
             picture.fill(Qt::red);
             picture.save(existing);
             picture.fill(Qt::blue);
             picture.save(incoming);
             run(LumImageCompareDialog(existing, incoming, context, parent,
                                       LumImageCompareDialog::Overwrite | LumImageCompareDialog::Skip |
                                           LumImageCompareDialog::Rename));
         }},
        {"delete",
         [&] {
             // The question is fetched under the library page's context, so that the dialog is
             // measured with the length it has in the language shown.
             const QString question = QCoreApplication::translate("LumLibraryPage", "Are you sure you want to delete?");
             run(LumDeleteItemsDialog(parent, {"Chrome", "Glass"}, question));
         }},
        {"pivot choice",
         [&] {
             // Shown without the shell and left open, so that open() finds it as a new window,
             // walks it and closes it. The attribute then frees it.
             auto* chooser = new LumElementSelectionDialog(context, app->sceneModel->root(), parent);
             chooser->setAttribute(Qt::WA_DeleteOnClose);
             chooser->show();
         }},
        {"folder", [&] { run(LumEditFolder(app.folder.path().c_str(), false, false, parent)); }},
        {"colour", [&] { run(LumColorDialog(LumColor(), parent, true, false, true)); }},
        {"colour to library", [&] { run(LumSaveColorToLibraryDialog()); }},
        {"scene choice", [&] { run(LumSceneSelectionDialog(parent)); }},
        {"clear geometry", [&] { action("Clear Geometry")->trigger(); }},
        {"unsaved scene", [&] { window->maybeQuit(true); }},
        {"new scene", [&] { window->newFile(); }},
    };
    // All cases share one walker, and the check comes after the last, so a fault in one window
    // does not keep the others from being looked at.
    for (const auto& [name, opening] : windows)
        open(name, opening);

    EXPECT_TRUE(walker.faults.isEmpty()) << walker.faults.join('\n').toStdString();
}

/// Widgets that reach out of their parent at the left or right, where the parent's edge cuts them.
QStringList widgetsOutOfTheirParents(QWidget* root)
{
    // Complements cutTexts(), which compares a widget with its own text: a widget can be wide
    // enough for its text and still be cut by its parent's edge.
    QStringList faults;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (!widget->isVisible() || widget->isWindow() || !parent)
            continue;
        // QRect::right() is the last pixel inside, on both sides of the comparison. In a parent
        // 100 px wide, a child of 100 px fits at x 0, where 99 meets 99, and reaches out at x 1.
        if (widget->geometry().left() < 0 || widget->geometry().right() > parent->rect().right())
            faults += QString("%1 reaches from %2 to %3 in a parent %4 px wide")
                          .arg(describe(widget, textOf(widget)))
                          .arg(widget->geometry().left())
                          .arg(widget->geometry().right())
                          .arg(parent->width());
    }
    return faults;
}

/// The toolkit's and the program's catalogues of a language, installed for as long as they live; none for English.
struct Catalogues {
    explicit Catalogues(const LumLanguage& language)
    {
        if (language.qmFile.isEmpty())
            return;
        // A constructor can return nothing, so the outcome is kept for the test to assert. Both
        // files have to load.
        loaded = toolkit.load(":/language/" + language.qtQmFile) && own.load(":/language/" + language.qmFile);
        QApplication::installTranslator(&toolkit);
        QApplication::installTranslator(&own);
    }
    ~Catalogues()
    {
        // Runs for a language without catalogues too; removing a translator that was not installed
        // does nothing.
        QApplication::removeTranslator(&own);
        QApplication::removeTranslator(&toolkit);
    }

    QTranslator toolkit, own;
    bool loaded = true;
};

// Looks at three pages for each kind of animation, in each language and at two window sizes. The
// pages are driven through the wizard's own buttons, as this wizard has no QWizard navigation for
// PageWalker to use.
TEST(AnimationWizardTextFit, EveryPageOfEveryKindShowsItsTextsWholeInEveryLanguage)
{
    TestApplication app;
    SceneText scene;
    // The group with a shape in it gives the wizard's tree a first entry with a child, which is
    // the item selected below.
    scene.contents = "group \"car\" { " + SceneText::square("a", 11, -3, "1 0 0") + " }";
    ASSERT_TRUE(app.open(scene));
    QStringList faults;
    for (const LumLanguage& language : lumLanguages()) {
        const Catalogues catalogues(language);
        ASSERT_TRUE(catalogues.loaded) << language.key.toStdString();
        // At its first size, and as large as an English wizard was left by the user.
        for (const bool restored : {false, true}) {
            if (restored) {
                QWidget left;
                left.setGeometry(200, 200, 350, 550);
                // Stored before the wizard is built, because the constructor is where it can pick
                // the geometry up. The expectation on placeRestored() confirms that it did, and
                // that it did not in the other round.
                QSettings().setValue("LumAnimationWizard.geometry", left.saveGeometry());
            } else {
                QSettings().remove("LumAnimationWizard.geometry");
            }
            LumAnimationWizard wizard(&app.context, nullptr);
            EXPECT_EQ(wizard.placeRestored(), restored);
            wizard.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
            // The casts rely on each page sitting in `pages` at the index that its enumerator
            // names.
            auto& types = *static_cast<LumAnimationTypeWidget*>(wizard.pages->widget(LumAnimationWizard::TypePage));
            auto& models = *static_cast<LumAnimationModelWidget*>(wizard.pages->widget(LumAnimationWizard::ModelPage));
            auto& cameras =
                *static_cast<LumAnimationCameraWidget*>(wizard.pages->widget(LumAnimationWizard::CameraPage));
            const auto look = [&](const QString& where) {
                settle();
                for (const QString& fault : cutTexts(&wizard) + widgetsOutOfTheirParents(&wizard))
                    faults += QString("%1%2: %3: %4").arg(language.key, restored ? " (sized)" : "", where, fault);
            };
            // Each round goes from the type page to the model or camera page and on to the
            // properties, then back twice, so the next kind starts on the type page again.
            for (int kind = 0; kind < 7; ++kind) {
                const QString name = types.buttons->button(kind)->text();
                types.buttons->button(kind)->click();
                look(name + " > " + wizard.title->text());
                wizard.nextButton->click();
                if (LumAnimationWizard::kinds[kind].camera) {
                    // A camera is added if the list has fewer than two entries, and the last one
                    // is selected. The expectation below catches a kind for which the choice does
                    // not lead on to the properties.
                    if (cameras.list->count() < 2)
                        cameras.findChild<QPushButton*>()->click();
                    cameras.list->setCurrentRow(cameras.list->count() - 1);
                } else {
                    models.tree->setCurrentItem(models.tree->topLevelItem(0)->child(0));
                }
                look(name + " > " + wizard.title->text());
                wizard.nextButton->click();
                EXPECT_EQ(wizard.currentPage(), LumAnimationWizard::PropertiesPage) << name.toStdString();
                look(name + " > " + wizard.title->text());
                wizard.backButton->click();
                wizard.backButton->click();
            }
            wizard.cancelButton->click();
        }
    }
    // Removes what the sized rounds stored, so that wizards opened later do not start with it.
    QSettings().remove("LumAnimationWizard.geometry");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST(VRWizardTextFit, EveryPageShowsItsTextsWholeInEveryLanguage)
{
    TestApplication app;
    SceneText scene;
    scene.contents =
        "group \"model\" { animation \"turntable\" \"spin\" {} " + SceneText::square("left", 11, -1.5, "1 0 0") + " }";
    ASSERT_TRUE(app.open(scene));
    std::unique_ptr<LumRenderDialog> dialog;
    // Creates the render dialog at the first call that asks for it and hands out the same one
    // afterwards; until then the answer is null. It is declared outside the loop, so it outlives
    // each wizard that uses it.
    const auto source = [&](bool create) {
        if (create && !dialog)
            dialog = std::make_unique<LumRenderDialog>(nullptr);
        return dialog.get();
    };
    QStringList faults;
    for (const LumLanguage& language : lumLanguages()) {
        const Catalogues catalogues(language);
        ASSERT_TRUE(catalogues.loaded) << language.key.toStdString();
        {
            // Without a stored geometry, each language's wizard starts at its own first size.
            QSettings().remove("LumVRWizard.geometry");
            LumVRWizard wizard(nullptr, source);
            const auto look = [&] {
                settle();
                for (const QString& fault : cutTexts(&wizard) + widgetsOutOfTheirParents(&wizard))
                    faults += QString("%1: %2: %3").arg(language.key, wizard.headerText(), fault);
            };
            // A turntable about the object walks the five pages; an animation set adds its own.
            for (const int kind : {int(LumVRWizard::Turntable), int(LumVRWizard::AnimationKind)}) {
                wizard.restart();
                wizard.show();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
                wizard.startPage()->kinds()->button(kind)->click();
                look();
                // Four steps lead through five pages. The bound also ends the loop if a page
                // refuses to be left, and the expectation after it then fails instead of the test
                // hanging.
                for (int step = 0; step < 4 && wizard.currentPage() != LumVRWizard::Render; ++step) {
                    if (wizard.currentPage() == LumVRWizard::Model)
                        wizard.modelPage()->chooser()->choices()->button(LumVRRotationCenterWidget::Object)->click();
                    wizard.nextButton()->click();
                    look();
                }
                EXPECT_EQ(wizard.currentPage(), LumVRWizard::Render) << language.key.toStdString();
                wizard.cancel();
            }
        }
    }
    QSettings().remove("LumVRWizard.geometry");
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

/// Controls of a scroll area that scrolls only up and down which reach under its scroll bar or beyond its edge.
QStringList controlsUnderScrollBars(QWidget* root)
{
    QStringList faults;
    for (const QScrollArea* scroll : root->findChildren<QScrollArea*>()) {
        // Only areas whose horizontal scroll bar is switched off matter here: content wider than
        // the viewport cannot be scrolled into view there.
        if (!scroll->isVisible() || !scroll->widget() || scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            continue;
        const QWidget* viewport = scroll->viewport();
        for (const QWidget* control : scroll->widget()->findChildren<QWidget*>()) {
            // Only widgets without a visible child are measured. A container may reach past the
            // edge with nothing but empty space, and its contents are measured on their own.
            const bool leaf =
                std::ranges::none_of(control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly), &QWidget::isVisible);
            if (!control->isVisible() || control->isWindow() || !leaf || qobject_cast<const QScrollBar*>(control))
                continue;
            // The right edge in the viewport's coordinates, whatever containers lie between. The
            // viewport ends where the vertical scroll bar begins, so a control of 290 px at x 20
            // reaches 310 and is reported if the viewport is 300 px wide.
            const int right = control->mapTo(viewport, QPoint(control->width(), 0)).x();
            if (right > viewport->width())
                faults += QString("%1 reaches to %2 in a scroll area that shows %3 px")
                              .arg(describe(control, textOf(control)))
                              .arg(right)
                              .arg(viewport->width());
        }
    }
    return faults;
}

TEST(ProjectWindowTextFit, NoPageHidesAControlUnderItsScrollBarInAnyLanguageAtThePanelsNarrowestWidth)
{
    TestApplication app;
    ASSERT_TRUE(app.open());
    QStringList faults;
    for (const LumLanguage& language : lumLanguages()) {
        const Catalogues catalogues(language);
        ASSERT_TRUE(catalogues.loaded) << language.key.toStdString();
        QMainWindow main;
        // The empty central widget takes up the width that the panel gives away when it is
        // narrowed.
        main.setCentralWidget(new QWidget);
        main.resize(1366, 700);
        // Belongs to `main` as its Qt parent, which deletes it at the end of each round.
        auto& window = *new LumProjectWindow(&app.context, &main);
        main.addDockWidget(Qt::LeftDockWidgetArea, &window);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        // The scene was opened before this window existed, so the update is signalled once more
        // for it.
        emit app->sceneUpdated();
        auto* materials = window.findChild<LumMaterialEditPage*>();
        materials->editMaterial(zev_material_find(*app.api().scene(), "left", zevMaterial::InProject)->id, 11);
        // The panel as narrow as the user can make it.
        main.resizeDocks({&window}, {1}, Qt::Horizontal);
        QTabWidget* pages = window.tabs();
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            settle();
            // The tabs within the page, such as the material's, one after another.
            QTabWidget* inner = nullptr;
            // Takes the first tab widget that is visible on the page. Others, such as one nested
            // inside it, are not turned.
            for (QTabWidget* tabs : pages->widget(page)->findChildren<QTabWidget*>())
                if (!inner && tabs->isVisible())
                    inner = tabs;
            // A page without inner tabs goes through the loop once.
            for (int tab = 0; tab < (inner ? inner->count() : 1); ++tab) {
                QString where = pages->tabText(page);
                if (inner) {
                    inner->setCurrentIndex(tab);
                    where += " > " + inner->tabText(tab);
                }
                settle();
                for (const QString& fault : controlsUnderScrollBars(pages->widget(page)))
                    faults +=
                        QString("%1: %2 (panel %3 px): %4").arg(language.key, where).arg(window.width()).arg(fault);
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The fixture loads both catalogues for whichever language it gets, so each one named here needs a
// key in lumLanguages() and both files. The key also ends the test's name, where GoogleTest allows
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
                         testing::Values(Language{"german"}, Language{"french"}, Language{"japanese"},
                                         Language{"chinese"}),
                         [](const auto& info) { return std::string(info.param.key); });

} // namespace
