import QtQuick
import Tessaloran.Features
import QtQuick.Controls

// A header action of the reports page ("Export", "Print") that asks first whether
// it is for the month on show or for its whole year.
ActionButton {
    id: button

    // The month and the year as the page names them: "March 2025", "2025".
    property string month
    property string year

    // The user chose what the action is for.
    signal chosen(bool wholeYear)

    look: ActionButton.Outlined
    Accessible.name: text
    onClicked: scopes.open()

    Menu {
        id: scopes

        objectName: "scopeMenu"
        y: button.height

        MenuItem {
            objectName: "monthScope"
            text: button.month
            font.pixelSize: 14 * Theme.textScale
            Accessible.name: text
            onTriggered: button.chosen(false)
        }

        MenuItem {
            objectName: "yearScope"
            text: I18n.pick("السنة كاملة ", "The whole year ") + button.year
            font.pixelSize: 14 * Theme.textScale
            Accessible.name: text
            onTriggered: button.chosen(true)
        }
    }
}
