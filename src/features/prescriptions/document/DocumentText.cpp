/*
 * Shapes runs of styled text in one QTextLayout, measures them and paints them whole or line by
 * line. The constructor takes the unwrapped width and the widest word, then breaks lines at the
 * unwrapped width, so a new object can be drawn at once. A caller with less room calls breakLines
 * first, since heights and line counts read the latest break.
 */
#include "features/prescriptions/document/DocumentText.h"

#include <QPainter>
#include <QTextLayout>

namespace {

constexpr qreal kUnbounded = 1e6;

} // namespace

// Absolute alignment keeps left at the left in right-to-left text, where Qt would otherwise mirror
// it.
DocumentText::DocumentText(const QList<Run>& runs, Qt::LayoutDirection direction, Qt::Alignment alignment)
    : m_alignment(alignment | Qt::AlignAbsolute) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : runs) {
        QTextLayout::FormatRange range;
        // With "Patient: " as the first run, its range covers 0 to 8 and the next starts at 9.
        // Replacing the line breaks below swaps one character for one, so the ranges still fit.
        range.start = int(text.size());
        range.length = int(run.text.size());
        range.format.setFont(run.font);
        range.format.setForeground(run.colour);
        formats.append(range);
        text += run.text;
    }
    // Typed line breaks (notes written over several lines) are paragraph lines here.
    text.replace(u'\n', QChar::LineSeparator);
    m_layout = std::make_shared<QTextLayout>(text, runs.isEmpty() ? QFont() : runs.constFirst().font);
    m_layout->setFormats(formats);
    m_layout->setCacheEnabled(true);
    QTextOption option;
    option.setTextDirection(direction);
    // Fractional advances: the same line breaks on a 1200-dpi PDF and on a printer.
    option.setUseDesignMetrics(true);
    m_layout->setTextOption(option);
    m_naturalWidth = widestLine(kUnbounded, QTextOption::NoWrap);
    m_widestWord = widestLine(0, QTextOption::WordWrap);
    breakLines(m_naturalWidth);
}

DocumentText::DocumentText(const QString& text, const QFont& font, const QColor& colour, Qt::LayoutDirection direction,
                           Qt::Alignment alignment)
    : DocumentText(QList<Run>{{text, font, colour}}, direction, alignment) {}

// Measuring leaves the lines unplaced and the wrap mode changed, so breakLines must follow. Width
// 0 with word wrap puts each word on its own line, which makes the widest line the widest word.
qreal DocumentText::widestLine(qreal width, int wrap) {
    QTextOption option = m_layout->textOption();
    option.setWrapMode(QTextOption::WrapMode(wrap));
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    m_layout->setTextOption(option);
    qreal widest = 0;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width);
        widest = qMax(widest, line.naturalTextWidth());
    }
    m_layout->endLayout();
    return widest;
}

void DocumentText::breakLines(qreal width) {
    m_width = width;
    QTextOption option = m_layout->textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(m_alignment);
    m_layout->setTextOption(option);
    qreal y = 0;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
}

qreal DocumentText::height() const {
    const int count = m_layout->lineCount();
    if (count == 0)
        return 0;
    const QTextLine last = m_layout->lineAt(count - 1);
    return last.y() + last.height();
}

int DocumentText::lineCount() const { return m_layout->lineCount(); }

qreal DocumentText::lineTop(int line) const { return m_layout->lineAt(line).y(); }

qreal DocumentText::lineHeight(int line) const { return m_layout->lineAt(line).height(); }

void DocumentText::draw(QPainter& painter, const QPointF& topLeft) const { m_layout->draw(&painter, topLeft); }

void DocumentText::drawLine(QPainter& painter, int line, const QPointF& topLeft) const {
    const QTextLine textLine = m_layout->lineAt(line);
    // The line's own offset is taken off because QTextLine adds it back: a line at y 28 asked for
    // at 100 is drawn from 72 and lands at 100.
    textLine.draw(&painter, topLeft - QPointF(0, textLine.y()));
}
