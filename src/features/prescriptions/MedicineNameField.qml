import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// The medicine name of a medication row: free text, with the catalog medicines that
// answer what is typed offered below it, best match first (MedicineCatalog). Each
// suggestion shows the name, its generic and its forms with their strengths.
SuggestedField {
    id: field

    property alias form: suggestions.form
    readonly property alias suggestions: suggestions

    // The name and forms of the medicine taken from the list.
    signal chosen(string name, var forms)

    label: "Medicine Name *"
    iconName: "medication"
    model: suggestions
    onPicked: row => field.chosen(suggestions.nameAt(row), suggestions.formsAt(row))

    MedicineSuggestionModel {
        id: suggestions

        text: field.query
    }

    input.objectName: "medicineNameInput"
    popup.objectName: "medicinePopup"
    popup.list.objectName: "medicineList"
    popup.rowHeight: 54
    popup.list.delegate: ItemDelegate {
        id: row

        required property int index
        required property string name
        required property string genericName
        required property var forms

        width: ListView.view.width
        implicitHeight: field.popup.rowHeight
        leftPadding: I18n.arabic ? 12 : 42
        rightPadding: I18n.arabic ? 42 : 12
        highlighted: ListView.isCurrentItem
        focusPolicy: Qt.NoFocus
        onClicked: field.pick(index)

        contentItem: Column {
            spacing: 2

            Row {
                width: parent.width
                spacing: 8

                PlainLabel {
                    id: nameText

                    objectName: "suggestionName"
                    width: Math.min(implicitWidth, parent.width)
                    text: row.name
                    elide: Text.ElideRight
                    color: Theme.mainText
                    font.pixelSize: 14 * Theme.textScale
                    font.weight: 600
                }

                PlainLabel {
                    objectName: "suggestionGeneric"
                    width: Math.max(0, parent.width - nameText.width - parent.spacing)
                    anchors.baseline: nameText.baseline
                    text: row.genericName
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: Theme.secondaryText
                    font.pixelSize: 13 * Theme.textScale
                }
            }

            PlainLabel {
                objectName: "suggestionForms"
                width: parent.width
                text: row.forms.join("  \u00B7  ")
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                color: Theme.secondaryText
                font.pixelSize: 12 * Theme.textScale
            }
        }

        background: Rectangle {
            radius: 8
            color: row.highlighted ? Theme.withAlpha(Theme.primary, 0.12)
                 : row.hovered ? Theme.withAlpha(Theme.primary, 0.06) : "transparent"
        }
    }
}
