import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One medication line of the prescription form: its number and remove button (not
// on a lone row), the name with catalog suggestions, the form (free text, or the
// chosen medicine's forms) and dosage, then frequency and duration from the presets.
// Every value lives in the form's row model, so a row keeps its own when an earlier
// one is removed.
Rectangle {
    id: editor

    property PrescriptionForm prescriptionForm
    required property int index
    required property string name
    required property string form
    required property string dosage
    required property string frequency
    required property string duration
    required property var availableForms
    required property bool nameMissing

    readonly property MedicationRowModel rows: prescriptionForm.rows
    readonly property var frequencyOptions: prescriptionForm.frequencyChoices(I18n.arabic)
    readonly property var durationOptions: prescriptionForm.durationChoices(I18n.arabic)

    // The remove button; the form removes the row, as it knows the rows around it.
    signal removeClicked

    function focusName() {
        nameField.focusInput()
    }

    implicitHeight: column.implicitHeight + 32
    radius: 14
    color: "transparent"
    border.width: 1
    border.color: editor.nameMissing ? Theme.warning : Theme.outline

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
                font.pixelSize: 14
                font.weight: 600
            }

            ToolButton {
                id: removeButton

                objectName: "removeRow"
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
            onChosen: (brandName, forms) => editor.rows.chooseMedicine(editor.index, brandName, forms)
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 14

            FormField {
                objectName: "formField"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: editor.availableForms.length === 0
                label: "Form"
                iconName: "category"
                placeholderText: "e.g. Tablet 500mg"
                text: editor.form
                onEdited: text => editor.rows.setForm(editor.index, text)
            }

            FormChoice {
                objectName: "formChoice"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: editor.availableForms.length > 0
                label: "Form"
                iconName: "category"
                options: editor.availableForms
                currentIndex: editor.availableForms.indexOf(editor.form)
                onPicked: index => editor.rows.setForm(editor.index, index < 0 ? "" : editor.availableForms[index])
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

            FormChoice {
                objectName: "frequencyChoice"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "التكرار"
                iconName: "schedule"
                options: editor.frequencyOptions
                currentIndex: editor.frequencyOptions.indexOf(editor.frequency)
                onPicked: index => editor.rows.setFrequency(editor.index, index < 0 ? "" : editor.frequencyOptions[index])
            }

            FormChoice {
                objectName: "durationChoice"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: "المدة"
                iconName: "date_range"
                options: editor.durationOptions
                currentIndex: editor.durationOptions.indexOf(editor.duration)
                onPicked: index => editor.rows.setDuration(editor.index, index < 0 ? "" : editor.durationOptions[index])
            }
        }
    }
}
