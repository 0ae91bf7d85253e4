#include "ui/common/FormKeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

// Room kept above a control scrolled into view (its label) and below it.
constexpr qreal kRoomAbove = 32;
constexpr qreal kRoomBelow = 16;

} // namespace

FormKeys::FormKeys(QObject* attachee) : QObject(attachee), m_item(qobject_cast<QQuickItem*>(attachee)) {}

void FormKeys::setMultiLine(bool multiLine) {
    if (multiLine == m_multiLine || !m_item)
        return;
    m_multiLine = multiLine;
    filterKeys();
    emit multiLineChanged();
}

void FormKeys::setPassesEnter(bool passes) {
    if (passes == m_passesEnter || !m_item)
        return;
    m_passesEnter = passes;
    filterKeys();
    emit passesEnterChanged();
}

void FormKeys::filterKeys() {
    // Installed once while any of the two needs it.
    m_item->removeEventFilter(this);
    if (m_multiLine || m_passesEnter)
        m_item->installEventFilter(this);
}

void FormKeys::setScrollsToFocus(bool scrolls) {
    if (scrolls == m_scrollsToFocus || !m_item)
        return;
    m_scrollsToFocus = scrolls;
    if (m_scrollsToFocus)
        connect(m_item, &QQuickItem::windowChanged, this, &FormKeys::followWindow);
    else
        disconnect(m_item, &QQuickItem::windowChanged, this, &FormKeys::followWindow);
    followWindow();
    emit scrollsToFocusChanged();
}

void FormKeys::orderForTab(const QVariantList& items) {
    QQuickItem* previous = nullptr;
    for (const QVariant& value : items) {
        auto* item = value.value<QQuickItem*>();
        if (!item)
            continue;
        // The order of a parent's children is the order of the tab chain.
        if (previous && item->parentItem() == previous->parentItem())
            item->stackAfter(previous);
        previous = item;
    }
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_item || event->type() != QEvent::KeyPress || m_breakingLine)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (m_passesEnter && enter) {
        key->ignore();
        return true;
    }
    if (!m_multiLine)
        return false;
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        QQuickItem* next = m_item->nextItemInFocusChain(forward);
        if (next && next != m_item)
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        key->accept();
        return true;
    }
    if (!enter)
        return false;
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) {
        // A plain paragraph break, as the text edit makes for a bare Enter: Shift+Enter
        // alone would put a Unicode line separator into the stored text.
        QKeyEvent plain(QEvent::KeyPress, key->key(), Qt::NoModifier, QStringLiteral("\r"));
        m_breakingLine = true;
        QCoreApplication::sendEvent(m_item, &plain);
        m_breakingLine = false;
        key->accept();
        return true;
    }
    // Unhandled, so it travels on to the items around the field.
    key->ignore();
    return true;
}

void FormKeys::followWindow() {
    QQuickWindow* window = m_scrollsToFocus ? m_item->window() : nullptr;
    if (window == m_window)
        return;
    disconnect(m_focusWatch);
    m_window = window;
    if (m_window)
        m_focusWatch = connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &FormKeys::scrollToFocus);
}

void FormKeys::scrollToFocus() {
    auto* content = m_item->property("contentItem").value<QQuickItem*>();
    QQuickItem* focus = m_window ? m_window->activeFocusItem() : nullptr;
    if (!content || !focus || !content->isAncestorOf(focus))
        return;
    // The item's own size (a text input's bounding rectangle is its text), and only
    // the part of it that shows: a long text scrolls inside its own box.
    const auto area = [content](QQuickItem* item) {
        return item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    };
    QRectF box = area(focus);
    for (QQuickItem* outer = focus->parentItem(); outer && outer != content; outer = outer->parentItem()) {
        if (outer->clip())
            box &= area(outer);
    }
    const qreal height = m_item->height();
    const qreal shown = m_item->property("contentY").toReal();
    qreal y = shown;
    if (box.bottom() + kRoomBelow > y + height)
        y = box.bottom() + kRoomBelow - height;
    if (box.top() - kRoomAbove < y) {
        y = box.top() - kRoomAbove;
        // Little is left above (a section title): show the top with it.
        if (y < 2 * kRoomAbove)
            y = 0;
    }
    y = std::clamp(y, 0.0, std::max(0.0, m_item->property("contentHeight").toReal() - height));
    if (y != shown)
        m_item->setProperty("contentY", y);
}
