import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One medication line of the prescription form: its number and remove button (not
// on a lone row), the name with catalog suggestions, the form (offering the chosen
// medicine's forms) and dosage, frequency and duration, then the instructions; all
// free text, the last three with their presets as suggestions. Every value lives in
// the form's row model, so a row keeps its own when an earlier one is removed. Enter
// in the row never saves the prescription (a half-written row would be saved);
// Ctrl+Enter and the Save button do.
Rectangle {
    id: editor

    property PrescriptionForm prescriptionForm
    required property int index
    required property string name
    required property string form
    required property string dosage
    required property string frequency
    required property string duration
    required property string instructions
    required property var availableForms
    required property bool nameMissing
    // A recorded allergy this medicine concerns, or the same medicine on another line.
    required property string warning

    readonly property MedicationRowModel rows: prescriptionForm.rows
    readonly property var frequencyOptions: prescriptionForm.frequencyChoices(I18n.arabic)
    readonly property var durationOptions: prescriptionForm.durationChoices(I18n.arabic)
    readonly property var instructionOptions: prescriptionForm.instructionChoices(I18n.arabic)
    // Set for a row just added: the keyboard goes to its name once the form has placed
    // it, so the form scrolls to where it is.
    property bool focusWhenPlaced: false

    // The remove button; the form removes the row, as it knows the rows around it.
    signal removeClicked

    function focusName() {
        nameField.focusInput()
    }

    function keepEnter(event) {
        event.accepted = !(event.modifiers & Qt.ControlModifier)
    }

    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: "transparent"
    border.width: editor.warning !== "" ? 2 : 1
    border.color: editor.nameMissing || editor.warning !== "" ? Theme.warning : Theme.outline
    Keys.onReturnPressed: event => editor.keepEnter(event)
    Keys.onEnterPressed: event => editor.keepEnter(event)
    onYChanged: {
        if (focusWhenPlaced) {
            focusWhenPlaced = false
            Qt.callLater(editor.focusName)
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            PlainLabel {
                objectName: "rowHeading"
                Layout.fillWidth: true
                text: "دواء #" + (editor.index + 1)
                horizontalAlignment: Text.AlignLeft
                color: Theme.brand
                font.pixelSize: 14 * Theme.textScale
                font.weight: 600
            }

            ToolButton {
                id: removeButton

                objectName: "removeRow"
                Accessible.name: I18n.pick("إزالة الدواء", "Remove medicine")
                visible: editor.rows.count > 1
                onClicked: editor.removeClicked()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                contentItem: Icon {
                    name: "remove_circle_outline"
                    size: 22
                    color: Theme.danger
                }

                FocusRing {
                    shown: removeButton.visualFocus
                    gap: -2
                    radius: width / 2
                }
            }
        }

        MedicineNameField {
            id: nameField

            objectName: "medicineName"
            Layout.fillWidth: true
            form: editor.prescriptionForm
            text: editor.name
            errorText: editor.nameMissing ? I18n.pick("أدخل اسم الدواء أو احذف الصف", "Enter the medicine name or remove the row") : ""
            onEdited: text => editor.rows.setName(editor.index, text)
            onChosen: (name, forms) => {
                editor.rows.chooseMedicine(editor.index, name, forms)
                formField.focusInput()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            PresetField {
                id: formField

                objectName: "formField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                prescriptionForm: editor.prescriptionForm
                label: "Form"
                iconName: "category"
                placeholderText: "e.g. Tablet 500mg"
                text: editor.form
                suggestions: editor.availableForms
                onEdited: text => editor.rows.setForm(editor.index, text)
            }

            FormField {
                objectName: "dosageField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                label: "الجرعة"
                iconName: "science"
                placeholderText: "مثال: قرص واحد"
                text: editor.dosage
                onEdited: text => editor.rows.setDosage(editor.index, text)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            PresetField {
                objectName: "frequencyChoice"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                prescriptionForm: editor.prescriptionForm
                label: "التكرار"
                iconName: "schedule"
                text: editor.frequency
                suggestions: editor.frequencyOptions
                onEdited: text => editor.rows.setFrequency(editor.index, text)
            }

            PresetField {
                objectName: "durationChoice"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                prescriptionForm: editor.prescriptionForm
                label: "المدة"
                iconName: "date_range"
                text: editor.duration
                suggestions: editor.durationOptions
                onEdited: text => editor.rows.setDuration(editor.index, text)
            }
        }

        PresetField {
            objectName: "instructionsField"
            Layout.fillWidth: true
            prescriptionForm: editor.prescriptionForm
            label: I18n.pick("التعليمات", "Instructions")
            iconName: "restaurant"
            placeholderText: I18n.pick("مثال: بعد الأكل", "e.g. After meals")
            text: editor.instructions
            suggestions: editor.instructionOptions
            onEdited: text => editor.rows.setInstructions(editor.index, text)
        }

        FormNotice {
            objectName: "rowWarning"
            Layout.fillWidth: true
            text: editor.warning
            iconName: "warning_amber"
            tint: Theme.warning
        }
    }
}
