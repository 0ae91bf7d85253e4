#pragma once

#include <QProxyStyle>

// Draws a widget's texts left to right whatever the application's direction: a
// folder path in an Arabic dialog reads "/home/clinic/backups", not
// "home/clinic/backups/". A widget painter takes the application's direction,
// not the widget's, hence a style.
class LeftToRightTextStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
