#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QQuickItem;
class QQuickWindow;

// The keyboard conventions of the forms, attached to the items they concern:
//   TextArea { FormKeys.multiLine: true }
//       Tab and Shift+Tab move to the next and previous control instead of typing a
//       tab; Enter goes on to the form around it (which saves); Shift+Enter and
//       Ctrl+Enter break the line.
//   ComboBox { FormKeys.passesEnter: !popup.visible }
//       Enter goes on to the form instead of being taken by the control.
//   Flickable { FormKeys.scrollsToFocus: true }
//       the control inside it that takes the keyboard focus scrolls into view, with
//       room for the label above it.
//   FormKeys.orderForTab([header, contentItem, footer])
//       Tab visits sibling items in the order given, whatever order they were made in.
class FormKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FormKeys is only available as an attached property")
    QML_ATTACHED(FormKeys)

    Q_PROPERTY(bool multiLine READ multiLine WRITE setMultiLine NOTIFY multiLineChanged)
    Q_PROPERTY(bool passesEnter READ passesEnter WRITE setPassesEnter NOTIFY passesEnterChanged)
    Q_PROPERTY(bool scrollsToFocus READ scrollsToFocus WRITE setScrollsToFocus NOTIFY scrollsToFocusChanged)

public:
    explicit FormKeys(QObject* attachee = nullptr);

    static FormKeys* qmlAttachedProperties(QObject* object) { return new FormKeys(object); }

    bool multiLine() const { return m_multiLine; }
    void setMultiLine(bool multiLine);
    bool passesEnter() const { return m_passesEnter; }
    void setPassesEnter(bool passes);
    bool scrollsToFocus() const { return m_scrollsToFocus; }
    void setScrollsToFocus(bool scrolls);

    // Items of one parent, in the order Tab should visit them; others are skipped.
    Q_INVOKABLE void orderForTab(const QVariantList& items);

signals:
    void multiLineChanged();
    void passesEnterChanged();
    void scrollsToFocusChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filterKeys();
    void followWindow();
    void scrollToFocus();

    QQuickItem* m_item = nullptr;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_focusWatch;
    bool m_multiLine = false;
    bool m_passesEnter = false;
    bool m_scrollsToFocus = false;
    bool m_breakingLine = false;
};
