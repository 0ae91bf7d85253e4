import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// A labelled text field of the forms with its icon at the start: one line, or
// `lines` lines high with the icon beside the first. `text` goes in, `edited`
// reports every change. The value sits at the start side next to the icon, typed or
// given, whatever its script; a Latin value keeps its own character order. A
// multi-line field follows the forms' keys (FormKeys.multiLine). Typing or pasting
// stops at `maximumLength`, and a line under the field says so; a longer value that
// is given (a restored record) is kept whole.
ColumnLayout {
    id: field

    property string label
    property string iconName
    property string text
    property string placeholderText
    property int lines: 1
    property string errorText
    // Shown in amber under the field while there is no error: something to know
    // before saving, which a second save accepts.
    property string warningText
    property int maximumLength: lines > 1 ? 2000 : 200
    readonly property int allowedLength: Math.max(maximumLength, text.length)

    signal edited(string text)

    // Fields side by side line up at the top when a message under one makes it taller.
    Layout.alignment: Qt.AlignTop
    spacing: 6

    PlainLabel {
        objectName: "fieldLabel"
        Layout.fillWidth: true
        text: field.label
        // At the start side of the interface whatever the script of the text: some
        // form labels are written in one language only.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: Theme.secondaryText
        font.pixelSize: 13 * Theme.textScale
        font.weight: 600
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: editor.item ? editor.item.implicitHeight : 48
        radius: 12
        color: Theme.inputFill
        readonly property bool focused: editor.item !== null && editor.item.inputFocused

        border.width: focused ? 2 : 1
        border.color: field.errorText !== "" ? Theme.danger : field.warningText !== "" ? Theme.warning
                    : focused ? Theme.primary : Theme.outline

        // Beside the one line, or beside the first of several.
        Icon {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: field.lines === 1 ? parent.verticalCenter : undefined
            anchors.top: field.lines > 1 ? parent.top : undefined
            anchors.topMargin: 14
            name: field.iconName
            size: 20
            color: parent.focused ? Theme.primary : Theme.secondaryText
        }

        Loader {
            id: editor

            anchors.fill: parent
            sourceComponent: field.lines > 1 ? areaComponent : lineComponent
        }
    }

    PlainLabel {
        objectName: "fieldError"
        Layout.fillWidth: true
        visible: text !== ""
        text: field.errorText !== "" ? field.errorText : field.warningText
        wrapMode: Text.Wrap
        color: field.errorText !== "" ? Theme.danger : Theme.warning
        font.pixelSize: 12 * Theme.textScale
    }

    LengthLimitHint {
        Layout.fillWidth: true
        length: editor.item ? editor.item.textLength : 0
        limit: field.maximumLength
    }

    // The inputs are aligned by the interface's direction, not mirrored: a text input
    // that is given its text before it is mirrored keeps it at the old side until
    // the next edit.
    Component {
        id: lineComponent

        TextField {
            readonly property bool inputFocused: activeFocus
            readonly property int textLength: length

            objectName: "fieldInput"
            Accessible.name: field.label
            Accessible.description: field.errorText !== "" ? field.errorText : field.warningText
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            text: field.text
            placeholderText: field.placeholderText
            placeholderTextColor: Theme.faintText
            horizontalAlignment: I18n.arabic ? TextInput.AlignRight : TextInput.AlignLeft
            leftPadding: I18n.arabic ? 14 : 46
            rightPadding: I18n.arabic ? 46 : 14
            topPadding: 13
            bottomPadding: 13
            color: Theme.mainText
            font.pixelSize: 14 * Theme.textScale
            selectByMouse: true
            maximumLength: field.allowedLength
            background: null
            onTextChanged: field.edited(text)
        }
    }

    Component {
        id: areaComponent

        // As high as its lines, whatever it holds; longer text scrolls inside. A text
        // that fits leaves the mouse wheel to the form around it.
        Flickable {
            readonly property bool inputFocused: area.activeFocus
            readonly property int textLength: area.length

            implicitHeight: area.topPadding + area.bottomPadding + field.lines * fontMetrics.lineSpacing
            flickableDirection: Flickable.AutoFlickIfNeeded
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: ScrollBar {}

            TextArea.flickable: TextArea {
                id: area

                objectName: "fieldInput"
                Accessible.name: field.label
                Accessible.description: field.errorText !== "" ? field.errorText : field.warningText
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                FormKeys.multiLine: true
                text: field.text
                placeholderText: field.placeholderText
                placeholderTextColor: Theme.faintText
                horizontalAlignment: I18n.arabic ? TextEdit.AlignRight : TextEdit.AlignLeft
                leftPadding: I18n.arabic ? 14 : 46
                rightPadding: I18n.arabic ? 46 : 14
                topPadding: 13
                bottomPadding: 13
                wrapMode: TextEdit.Wrap
                color: Theme.mainText
                font.pixelSize: 14 * Theme.textScale
                selectByMouse: true
                background: null
                onTextChanged: {
                    // A text area has no maximum of its own: what passes it is taken
                    // back from what was just typed or pasted, before the cursor.
                    if (length > field.allowedLength) {
                        remove(cursorPosition - (length - field.allowedLength), cursorPosition)
                        return
                    }
                    field.edited(text)
                }
            }

            FontMetrics {
                id: fontMetrics

                font: area.font
            }
        }
    }
}
