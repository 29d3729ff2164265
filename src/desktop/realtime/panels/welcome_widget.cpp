#include "desktop/realtime/panels/welcome_widget.h"

#include "desktop/app/config/configuration_context.h"
#include "desktop/app/context.h"
#include "desktop/app/input_context.h"
#include "desktop/widgets/layout.h"
#include "libs/utility/product.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int fullTextWidth = 400;
constexpr int margin = 10;
constexpr int padding = 20;   ///< on the left and right of the text, inside the box
constexpr int cornerGap = 22; ///< from the check box to the panel's right and bottom edges
constexpr int border = 1;

/// The greeting as it is shown: a menu path such as File->Open is one word, which lines would otherwise part after
/// its hyphen, and the last two words of each paragraph are joined, so that no line holds one word, or in a language
/// written without spaces one character, alone at a paragraph's end.
QString withoutLoneLastWords(QString html)
{
    html.replace(QStringLiteral("->"), QStringLiteral("-\u2060&gt;"));
    const QString paragraphEnd = QStringLiteral("</p>");
    // From the last paragraph to the first, so that a join leaves the places of those still to come.
    for (qsizetype end = html.lastIndexOf(paragraphEnd); end > 0; end = html.lastIndexOf(paragraphEnd, end - 1)) {
        const qsizetype start = html.lastIndexOf('>', end - 1) + 1;
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, html.mid(start, end - start));
        breaks.toEnd();
        const qsizetype lastWord = breaks.toPreviousBoundary();
        if (lastWord <= 0)
            continue;
        if (html[start + lastWord - 1].isSpace())
            html[start + lastWord - 1] = QChar::Nbsp;
        else
            html.insert(start + lastWord, QChar(0x2060));
    }
    return html;
}

} // namespace

LumWelcomeWidget::LumWelcomeWidget(LumContext* context)
    : context_(*context),
      text_(new QLabel(withoutLoneLastWords(
          tr("<h3>Welcome to Lumetra %1</h3><p>Begin by importing one of your models by clicking on "
             "<img border=1 width=16 height=16 src=':ui/toolbar/import.svg'/> in the toolbar.</p>"
             "<p>Or, open a project(.zsn) by going to File->Open</p>")
              .arg(LumProduct::majorVersion)))),
      neverAgain_(new QCheckBox(tr("Do not show this dialog again"), this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.8);

    text_->setWordWrap(true);
    text_->setStyleSheet("QLabel { border: 1px solid gray; color: black; background-color: lightgray; "
                         "border-radius: 8px; padding: 20px 20px 40px 20px; }");
    setLayout(LumLayout::column({text_}, {.margin = margin}));

    neverAgain_->setStyleSheet("QCheckBox { background-color: lightgray; color: black; }");
    neverAgain_->adjustSize();
    connect(neverAgain_, &QCheckBox::clicked, this,
            [this](bool checked) { context_.configuration->showWelcomeWindow = !checked; });
    fitWidth(fullTextWidth + 2 * margin);
}

int LumWelcomeWidget::leastTextWidth() const
{
    // Laid out one word to a line, the text is as wide as its widest word.
    QTextDocument words;
    words.setDefaultFont(text_->font());
    words.setHtml(text_->text());
    words.setDocumentMargin(0);
    words.setTextWidth(1);
    const int longestWord = qCeil(words.idealWidth()) + 2 * (padding + border);
    // The check box lies in the box's foot, its right edge `cornerGap` from the panel's and clear of the padding.
    const int checkBox = neverAgain_->width() + cornerGap - margin + padding + border;
    return std::max(longestWord, checkBox);
}

void LumWelcomeWidget::fitWidth(int room)
{
    text_->setFixedWidth(std::max(leastTextWidth(), std::min(fullTextWidth, room - 2 * margin)));
    adjustSize();
    neverAgain_->move(width() - neverAgain_->width() - cornerGap, height() - neverAgain_->height() - cornerGap);
}

void LumWelcomeWidget::mousePressEvent(QMouseEvent*)
{
    context_.inputContext->dispatch(LumInput::CloseWelcomeScreen);
}
