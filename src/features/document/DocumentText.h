#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QPointF;
class QTextLayout;

// One paragraph of a printed document: shaped (Arabic letters joined, runs
// ordered by the paragraph's direction) and broken into lines at a width, in the
// point units of the page. Copies share the layout.
class DocumentText {
public:
    struct Run {
        QString text;
        QFont font;
        QColor colour;
    };

    // `alignment` within the width given to breakLines: Qt::AlignLeft, AlignRight or
    // AlignHCenter, taken as absolute sides of the page.
    DocumentText(const QList<Run>& runs, Qt::LayoutDirection direction, Qt::Alignment alignment);
    DocumentText(const QString& text, const QFont& font, const QColor& colour, Qt::LayoutDirection direction,
                 Qt::Alignment alignment);

    // `value` set apart from the text around it, in the direction of its own first
    // letter: "41 yrs", "A+" and "5 mg" keep their order in an Arabic line.
    static QString isolated(const QString& value) { return QChar(0x2068) + value + QChar(0x2069); }

    // The width of the paragraph on one line (its widest line when it holds line breaks).
    qreal naturalWidth() const { return m_naturalWidth; }
    // The widest word: below it, lines break inside words. Measured when asked, on the
    // lines themselves: breakLines must follow before they are drawn.
    qreal widestWord();

    // Lays the paragraph out in lines no wider than `width`; a paragraph that fits
    // keeps the lines it was shaped into.
    void breakLines(qreal width);
    qreal width() const { return m_width; }
    qreal height() const;
    int lineCount() const;
    qreal lineTop(int line) const;
    qreal lineHeight(int line) const;

    // The whole paragraph, or one of its lines, with its top-left corner at `topLeft`.
    void draw(QPainter& painter, const QPointF& topLeft) const;
    void drawLine(QPainter& painter, int line, const QPointF& topLeft) const;

private:
    // Lines no wider than `width` with `wrap`; returns the widest.
    qreal layOut(qreal width, int wrap);
    // Where line `line` starts within the width, by the alignment.
    qreal indent(int line) const;

    std::shared_ptr<QTextLayout> m_layout;
    Qt::Alignment m_alignment;
    QColor m_colour; // of a paragraph in one run; invalid when its runs carry their colours
    qreal m_naturalWidth = 0;
    std::optional<qreal> m_widestWord;
    qreal m_width = 0;
    bool m_unbroken = false; // the lines are the paragraph's own, unbroken by width
};
