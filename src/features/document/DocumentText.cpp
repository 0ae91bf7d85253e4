#include "features/document/DocumentText.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

constexpr qreal kUnbounded = 1e6;
// Before it breaks a word too wide for its line, Qt looks for the word's end: a word
// of n letters costs n for each of its lines. Longer words get a break opportunity
// every few letters, so a line never looks further than that.
constexpr qsizetype kLongWord = 256;
constexpr qsizetype kWordPiece = 16;
constexpr QChar kZeroWidthSpace(0x200B);
// Cairo's line box is 1.87 em, room for stacked Arabic marks that prescriptions do
// not carry: lines stand 1.5 em apart, the box trimmed equally above and below, so a
// full prescription fits its page.
constexpr qreal kLinePitch = 0.8;

// `text` with a zero-width space between every kWordPiece letters of its words
// longer than kLongWord, never inside a letter and its marks.
QString withBreaksInLongWords(const QString& text) {
    QList<std::pair<qsizetype, qsizetype>> longWords;
    for (qsizetype start = 0, i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        if (i - start > kLongWord)
            longWords.append({start, i});
        start = i + 1;
    }
    if (longWords.isEmpty())
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    QString broken;
    broken.reserve(text.size() + text.size() / kWordPiece);
    qsizetype copied = 0;
    for (const auto& [start, end] : longWords) {
        for (qsizetype at = start + kWordPiece; at < end; at += kWordPiece) {
            graphemes.setPosition(at);
            if (!graphemes.isAtBoundary())
                at = graphemes.toNextBoundary();
            if (at < 0 || at >= end)
                break;
            broken.append(QStringView(text).sliced(copied, at - copied));
            broken.append(kZeroWidthSpace);
            copied = at;
        }
    }
    broken.append(QStringView(text).sliced(copied));
    return broken;
}

} // namespace

DocumentText::DocumentText(const QList<Run>& runs, Qt::LayoutDirection direction, Qt::Alignment alignment)
    : m_alignment(alignment) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : runs) {
        const QString runText = withBreaksInLongWords(run.text);
        QTextLayout::FormatRange range;
        range.start = int(text.size());
        range.length = int(runText.size());
        range.format.setFont(run.font);
        range.format.setForeground(run.colour);
        formats.append(range);
        text += runText;
    }
    // Typed line breaks (notes written over several lines) are paragraph lines here.
    text.replace(u'\n', QChar::LineSeparator);
    m_layout = std::make_shared<QTextLayout>(text, runs.isEmpty() ? QFont() : runs.constFirst().font);
    // One run needs no formats: its colour is the pen's. Formats cost a format
    // collection per paragraph, and a table has hundreds of cells.
    if (runs.size() == 1)
        m_colour = runs.constFirst().colour;
    else
        m_layout->setFormats(formats);
    QTextOption option;
    option.setTextDirection(direction);
    // Fractional advances: the same line breaks on a 1200-dpi PDF and on a printer.
    option.setUseDesignMetrics(true);
    // Lines are placed by indent(); Qt's own alignment needs a line width per layout.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    m_layout->setTextOption(option);
    m_naturalWidth = layOut(kUnbounded, QTextOption::NoWrap);
    m_width = m_naturalWidth;
    m_unbroken = true;
}

DocumentText::DocumentText(const QString& text, const QFont& font, const QColor& colour, Qt::LayoutDirection direction,
                           Qt::Alignment alignment)
    : DocumentText(QList<Run>{{text, font, colour}}, direction, alignment) {}

qreal DocumentText::layOut(qreal width, int wrap) {
    QTextOption option = m_layout->textOption();
    option.setWrapMode(QTextOption::WrapMode(wrap));
    m_layout->setTextOption(option);
    qreal widest = 0;
    qreal y = 0;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height() * kLinePitch;
        widest = qMax(widest, line.naturalTextWidth());
    }
    m_layout->endLayout();
    return widest;
}

qreal DocumentText::widestWord() {
    if (!m_widestWord) {
        m_widestWord = layOut(0, QTextOption::WordWrap);
        m_unbroken = false; // breakLines lays the lines out again
    }
    return *m_widestWord;
}

void DocumentText::breakLines(qreal width) {
    m_width = width;
    if (m_unbroken && width >= m_naturalWidth)
        return; // most texts: one line that fits, shaped once
    m_unbroken = width >= m_naturalWidth;
    layOut(m_unbroken ? kUnbounded : width, m_unbroken ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

qreal DocumentText::indent(int line) const {
    const qreal free = m_width - m_layout->lineAt(line).naturalTextWidth();
    if (m_alignment & Qt::AlignHCenter)
        return free / 2;
    return m_alignment & Qt::AlignRight ? free : 0;
}

qreal DocumentText::height() const {
    const int count = m_layout->lineCount();
    if (count == 0)
        return 0;
    return lineTop(count - 1) + lineHeight(count - 1);
}

int DocumentText::lineCount() const { return m_layout->lineCount(); }

qreal DocumentText::lineTop(int line) const { return m_layout->lineAt(line).y(); }

qreal DocumentText::lineHeight(int line) const { return m_layout->lineAt(line).height() * kLinePitch; }

void DocumentText::draw(QPainter& painter, const QPointF& topLeft) const {
    for (int line = 0; line < lineCount(); ++line)
        drawLine(painter, line, topLeft + QPointF(0, lineTop(line)));
}

void DocumentText::drawLine(QPainter& painter, int line, const QPointF& topLeft) const {
    if (m_colour.isValid())
        painter.setPen(m_colour);
    const QTextLine textLine = m_layout->lineAt(line);
    const qreal trimmed = textLine.height() * (1 - kLinePitch) / 2;
    textLine.draw(&painter, topLeft + QPointF(indent(line), -textLine.y() - trimmed));
}
