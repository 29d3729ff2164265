#pragma once

#include <QBoxLayout>
#include <QFormLayout>

#include <variant>

class QGroupBox;
class QListWidget;
class QScrollArea;

/// Layouts written the way they look:
///
///     using namespace LumLayout;
///     setLayout(column({row({tr("Name:"), grow(nameEdit), browseButton}), stretch, buttons}));
namespace LumLayout {

struct Space {
    int pixels = 0;
};

/// A widget, a nested layout, the text of a label, or empty space. A null widget is left out.
struct Item {
    Item(QWidget* widget) : content(widget) {}
    Item(QLayout* layout) : content(layout) {}
    Item(const QString& label) : content(label) {}
    Item(Space space, int stretch = 0) : content(space), stretch(stretch) {}

    std::variant<QWidget*, QLayout*, QString, Space> content;
    int stretch = 0;
    Qt::Alignment alignment;
};

inline const Item stretch{Space(), 1};
Item grow(Item item, int stretch = 1);
Item aligned(Item item, Qt::Alignment alignment);

/// -1 keeps what the style says.
struct Metrics {
    int spacing = -1;
    int margin = -1;
};

inline constexpr Metrics tight{0, 0};
inline constexpr Metrics noMargin{-1, 0};

QHBoxLayout* row(std::initializer_list<Item> items, Metrics metrics = {});
QVBoxLayout* column(std::initializer_list<Item> items, Metrics metrics = {});

/// A row that reads as a translated sentence: "%1" to "%9" stand for the widgets, in the order that the language puts
/// them, and the words between them become labels, e.g. tr("%1 X %2 %3 at %4").
QHBoxLayout* sentence(const QString& text, std::initializer_list<QWidget*> widgets, Metrics metrics = {});

/// Labels beside widgets or layouts.
QFormLayout* form(std::initializer_list<std::pair<QString, Item>> rows, Metrics metrics = {});

QGroupBox* group(const QString& title, QLayout* layout);

/// A plain widget that holds the layout, so that all of it can be hidden or disabled at once.
QWidget* panel(QLayout* layout);

/// A frameless scroll area around the content that scrolls only up and down: it is as wide as the content needs
/// beside its scroll bar.
QScrollArea* downward(QWidget* content);

/// Fills the page with a `downward` scroll area around the content.
void scrolling(QWidget* page, QWidget* content);

/// Gives the list that chooses a dialog's pages the width of its widest entry, and no less than `narrowest`, so
/// that no entry is cut or scrolls sideways in any language. Called once its entries and spacing are set.
void fitPageList(QListWidget* list, int narrowest);

/// Keeps every field of the window that takes only numbers wide enough for the longest number it takes (at most seven
/// digits before the point and three after it), so that a narrow window never cuts a value at either end, where it
/// would read as another number. Called once the fields have their validators.
void wideEnoughForNumbers(QWidget* window);

/// Keeps a small window wide enough for the title bar to show its whole title beside the window's buttons.
void wideEnoughForTitle(QWidget* window);

} // namespace LumLayout
