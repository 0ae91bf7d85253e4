import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// The patient field of the forms: a labelled box that searches the register as the
// user types (name or phone) and lists the newest patients before anything is typed,
// each as the name with the phone in brackets. A click, Down or typing opens the
// list; Up and Down move in it, Enter or a click chooses, Escape closes it (a second
// Escape cancels the form). Typing again forgets the chosen patient. The register is
// never read whole; a read that fails shows its text under the field (above the
// form's own message) and is tried again when the list is opened.
//   PatientField { label: ...; patientId: form.patientId; patientLabel: form.patientLabel
//                  errorText: form.patientMissing ? ... : ""
//                  onChosen: (id, name, label) => form.choosePatient(id, name, label) }
ColumnLayout {
    id: field

    property string label
    property string iconName: "person_outline"
    property string placeholderText: I18n.pick("ابحث بالاسم أو رقم الهاتف", "Search by name or phone")
    // The chosen patient, empty when none; the box shows `patientLabel`.
    property string patientId
    property string patientLabel
    property string errorText
    readonly property PatientSuggestions suggestions: suggestionModel
    readonly property bool listOpen: popup.visible

    // Also with empty texts when typing forgets the chosen patient.
    signal chosen(string id, string name, string label)

    function choose(row) {
        if (row < 0 || row >= suggestionModel.count)
            return
        const id = suggestionModel.idAt(row)
        const name = suggestionModel.nameAt(row)
        const shown = suggestionModel.labelAt(row)
        popup.close()
        field.chosen(id, name, shown)
        input.text = shown
        input.cursorPosition = 0
    }

    function openList() {
        suggestionModel.retry()
        if (!popup.visible)
            popup.show()
    }

    // Fields side by side line up at the top when a message under one makes it taller.
    Layout.alignment: Qt.AlignTop
    spacing: 6
    // Given, not bound: typing forgets the chosen patient and must keep what is typed.
    onPatientLabelChanged: {
        if (patientLabel !== "")
            input.text = patientLabel
    }

    PatientSuggestions {
        id: suggestionModel
    }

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
        id: box

        Layout.fillWidth: true
        implicitHeight: input.implicitHeight
        radius: 12
        color: Theme.inputFill
        border.width: input.activeFocus ? 2 : 1
        border.color: field.errorText !== "" ? Theme.danger : input.activeFocus ? Theme.primary : Theme.outline

        Icon {
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            name: field.iconName
            size: 20
            color: input.activeFocus ? Theme.primary : Theme.secondaryText
        }

        TextField {
            id: input

            objectName: "patientInput"
            anchors.fill: parent
            Accessible.name: field.label
            Accessible.description: field.errorText
            // A name and a phone are far shorter; a long paste is not searched whole.
            maximumLength: 200
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            placeholderText: field.placeholderText
            placeholderTextColor: Theme.faintText
            horizontalAlignment: I18n.arabic ? TextInput.AlignRight : TextInput.AlignLeft
            leftPadding: I18n.arabic ? 50 : 46
            rightPadding: I18n.arabic ? 46 : 50
            topPadding: 13
            bottomPadding: 13
            color: Theme.mainText
            font.pixelSize: 14 * Theme.textScale
            selectByMouse: true
            background: null
            Component.onCompleted: text = field.patientLabel

            onTextEdited: {
                if (field.patientId !== "")
                    field.chosen("", "", "")
                suggestionModel.searchText = text
                field.openList()
            }
            onPressed: field.openList()
        }

        Spinner {
            objectName: "patientSearching"
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            size: 18
            strokeWidth: 2
            visible: suggestionModel.loading
        }

        ToolButton {
            objectName: "openPatientList"
            Accessible.name: I18n.pick("قائمة المرضى", "Patient list")
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: !suggestionModel.loading
            // The keyboard opens the list from the text; one Tab stop per field.
            focusPolicy: Qt.NoFocus
            onClicked: {
                input.forceActiveFocus()
                if (popup.visible)
                    popup.close()
                else
                    field.openList()
            }
            contentItem: Icon {
                name: popup.visible ? "arrow_drop_up" : "arrow_drop_down"
                size: 24
                color: Theme.secondaryText
            }
        }

        SuggestionPopup {
            id: popup

            objectName: "patientPopup"
            list.objectName: "patientList"
            input: input
            model: suggestionModel
            textRole: "label"
            rowHeight: 52
            emptyHeight: 52
            maximumHeight: 6 * 52 + topPadding + bottomPadding
            downOpens: true
            // A click outside the field closes the list.
            closePolicy: Popup.CloseOnPressOutsideParent
            onChosen: row => field.choose(row)

            background: Item {
                implicitHeight: 52

                SoftShadow {
                    anchors.fill: parent
                    radius: 12
                    color: Qt.rgba(0, 0, 0, 0.18)
                    blur: 12
                    offsetY: 4
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.outline
                }

                PlainLabel {
                    objectName: "noPatientFound"
                    anchors.centerIn: parent
                    visible: suggestionModel.loaded && suggestionModel.count === 0 && suggestionModel.error === ""
                    text: I18n.pick("لا يوجد مريض مطابق", "No matching patient")
                    color: Theme.secondaryText
                    font.pixelSize: 13 * Theme.textScale
                }
            }
        }
    }

    PlainLabel {
        objectName: "patientError"
        Layout.fillWidth: true
        visible: text !== ""
        // Why the register could not be read stays in sight beside the form's own message.
        text: [suggestionModel.error, field.errorText].filter(line => line !== "").join("\n")
        wrapMode: Text.Wrap
        color: Theme.danger
        font.pixelSize: 12 * Theme.textScale
    }
}
