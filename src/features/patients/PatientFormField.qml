import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// A labelled text field of the patient form with its icon at the start: one line,
// or `lines` lines high with the icon beside the first. A read-only field reports
// taps instead of taking text.
ColumnLayout {
    id: field

    property string label
    property string iconName
    property string text
    property string placeholderText
    property int lines: 1
    property bool readOnly: false
    property string errorText

    signal edited(string text)
    signal tapped

    spacing: 6

    Label {
        Layout.fillWidth: true
        text: field.label
        elide: Text.ElideRight
        color: Theme.secondaryText
        font.pixelSize: 13
        font.weight: 600
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: editor.item ? editor.item.implicitHeight : 48
        radius: 12
        color: Theme.inputFill
        readonly property bool focused: editor.item !== null && editor.item.inputFocused

        border.width: focused ? 2 : 1
        border.color: field.errorText !== "" ? Theme.danger : focused ? Theme.primary : Theme.outline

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

        // Over the input, so a read-only field takes no focus and only reports the tap.
        MouseArea {
            anchors.fill: parent
            enabled: field.readOnly
            cursorShape: Qt.PointingHandCursor
            onClicked: field.tapped()
        }
    }

    Label {
        objectName: "fieldError"
        Layout.fillWidth: true
        visible: field.errorText !== ""
        text: field.errorText
        wrapMode: Text.Wrap
        color: Theme.danger
        font.pixelSize: 12
    }

    Component {
        id: lineComponent

        TextField {
            readonly property bool inputFocused: activeFocus

            objectName: "fieldInput"
            text: field.text
            readOnly: field.readOnly
            placeholderText: field.placeholderText
            placeholderTextColor: Theme.faintText
            horizontalAlignment: TextInput.AlignLeft
            leftPadding: I18n.arabic ? 14 : 46
            rightPadding: I18n.arabic ? 46 : 14
            topPadding: 13
            bottomPadding: 13
            color: Theme.mainText
            font.pixelSize: 14
            selectByMouse: !field.readOnly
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

            implicitHeight: area.topPadding + area.bottomPadding + field.lines * fontMetrics.lineSpacing
            flickableDirection: Flickable.AutoFlickIfNeeded
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: ScrollBar {}

            TextArea.flickable: TextArea {
                id: area

                objectName: "fieldInput"
                text: field.text
                placeholderText: field.placeholderText
                horizontalAlignment: TextEdit.AlignLeft
                leftPadding: I18n.arabic ? 14 : 46
                rightPadding: I18n.arabic ? 46 : 14
                topPadding: 13
                bottomPadding: 13
                wrapMode: TextEdit.Wrap
                color: Theme.mainText
                font.pixelSize: 14
                selectByMouse: true
                background: null
                onTextChanged: field.edited(text)
            }

            FontMetrics {
                id: fontMetrics

                font: area.font
            }
        }
    }
}
