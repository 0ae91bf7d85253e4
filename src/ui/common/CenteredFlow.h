#pragma once

#include <QQuickItem>

// Lays its visible children out in rows that wrap at its width, each row centred,
// `spacing` apart in both directions. Rows fill from the start side: right to left
// when `layoutDirection` is right-to-left.
class CenteredFlow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY
                   layoutDirectionChanged)

public:
    explicit CenteredFlow(QQuickItem* parent = nullptr);

    qreal spacing() const { return m_spacing; }
    void setSpacing(qreal spacing);
    Qt::LayoutDirection layoutDirection() const { return m_layoutDirection; }
    void setLayoutDirection(Qt::LayoutDirection direction);

signals:
    void spacingChanged();
    void layoutDirectionChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void placeRow(const QList<QQuickItem*>& row, qreal rowWidth, qreal y, qreal height);

    qreal m_spacing = 0;
    Qt::LayoutDirection m_layoutDirection = Qt::LeftToRight;
};
