import QtQuick
import Tessaloran.Features

// "Print day": the appointment book's day on paper, through the print dialog.
ActionButton {
    id: button

    // "yyyy-MM-dd": the day to print.
    property alias day: action.day

    objectName: "printDayButton"
    look: ActionButton.Text
    iconName: "print"
    text: I18n.pick("طباعة اليوم", "Print day")
    enabled: action.ready && !action.busy
    onClicked: action.print()

    SchedulePrintAction {
        id: action
    }
}
