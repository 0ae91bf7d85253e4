import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// A calendar date picker: the selected date in the header, the month grid with its
// weekday row, month arrows, and a year list (a tap on the month title) to travel
// far at once. Dates outside firstDate..lastDate cannot be picked. OK emits
// `picked` (read calendar.selectedDate); Cancel, Escape and a click outside pick
// nothing.
//   DatePickerDialog { id: picker; firstDate: ...; lastDate: ...
//                      onPicked: use(calendar.selectedDate) }   ...   picker.openAt(date)
ModalDialog {
    id: dialog

    property alias firstDate: calendarModel.firstDate
    property alias lastDate: calendarModel.lastDate
    readonly property CalendarMonthModel calendar: calendarModel
    property bool choosingYear: false

    signal picked

    function openAt(date) {
        calendarModel.start(date)
        choosingYear = false
        open()
    }

    objectName: "datePicker"
    width: 360
    padding: 12
    topPadding: 8

    CalendarMonthModel {
        id: calendarModel

        languageCode: I18n.code
    }

    header: Item {
        implicitHeight: headerColumn.implicitHeight + 40
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + 20
            radius: 20
            color: Theme.brand
        }

        ColumnLayout {
            id: headerColumn

            anchors.fill: parent
            anchors.margins: 20
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 6

            Label {
                text: I18n.pick("اختر التاريخ", "Select date")
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pixelSize: 13
                font.weight: 600
            }

            Label {
                objectName: "selectedDateTitle"
                Layout.fillWidth: true
                text: calendarModel.selectedTitle
                elide: Text.ElideRight
                color: "white"
                font.pixelSize: 24
                font.weight: 600
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            AbstractButton {
                id: yearToggle

                objectName: "yearToggle"
                Layout.fillWidth: true
                padding: 8
                hoverEnabled: true
                onClicked: {
                    dialog.choosingYear = !dialog.choosingYear
                    if (dialog.choosingYear)
                        yearGrid.positionViewAtIndex(calendarModel.shownYearIndex, GridView.Center)
                }

                contentItem: RowLayout {
                    spacing: 4

                    Label {
                        objectName: "monthTitle"
                        text: calendarModel.monthTitle
                        color: Theme.mainText
                        font.pixelSize: 15
                        font.weight: 600
                    }

                    Icon {
                        name: dialog.choosingYear ? "arrow_drop_up" : "arrow_drop_down"
                        size: 24
                        color: Theme.secondaryText
                    }

                    Item { Layout.fillWidth: true }
                }
            }

            DatePickerArrow {
                objectName: "previousMonth"
                visible: !dialog.choosingYear
                enabled: calendarModel.canShowPrevious
                iconName: I18n.arabic ? "chevron_right" : "chevron_left"
                onClicked: calendarModel.showPreviousMonth()
            }

            DatePickerArrow {
                objectName: "nextMonth"
                visible: !dialog.choosingYear
                enabled: calendarModel.canShowNext
                iconName: I18n.arabic ? "chevron_left" : "chevron_right"
                onClicked: calendarModel.showNextMonth()
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 7 * 42
            currentIndex: dialog.choosingYear ? 1 : 0

            ColumnLayout {
                spacing: 0

                Grid {
                    columns: 7
                    Layout.alignment: Qt.AlignHCenter

                    Repeater {
                        model: calendarModel.weekdayNames

                        Label {
                            required property string modelData

                            width: 46
                            height: 42
                            text: modelData
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.secondaryText
                            font.pixelSize: 13
                            font.weight: 600
                        }
                    }
                }

                Grid {
                    objectName: "dayGrid"
                    columns: 7
                    Layout.alignment: Qt.AlignHCenter

                    Repeater {
                        model: calendarModel

                        DatePickerDay {
                            onClicked: calendarModel.selectCell(index)
                        }
                    }
                }
            }

            GridView {
                id: yearGrid

                objectName: "yearGrid"
                clip: true
                cellWidth: width / 3
                cellHeight: 48
                model: calendarModel.years
                boundsBehavior: Flickable.StopAtBounds

                ScrollBar.vertical: ScrollBar {}

                delegate: AbstractButton {
                    id: yearButton

                    required property int modelData
                    readonly property bool shown: modelData === calendarModel.shownYear

                    width: yearGrid.cellWidth
                    height: yearGrid.cellHeight
                    hoverEnabled: true
                    onClicked: {
                        calendarModel.showYear(modelData)
                        dialog.choosingYear = false
                    }

                    contentItem: Label {
                        text: calendarModel.numberText(yearButton.modelData)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: yearButton.shown ? "white" : Theme.mainText
                        font.pixelSize: 15
                        font.weight: yearButton.shown ? 700 : 400
                    }

                    background: Rectangle {
                        anchors.centerIn: parent
                        width: 72
                        height: 36
                        radius: 18
                        color: yearButton.shown ? Theme.brand
                             : yearButton.hovered ? Theme.withAlpha(Theme.brand, 0.08)
                             : "transparent"
                    }
                }
            }
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 24

        Row {
            id: buttons

            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.top: parent.top
            spacing: 8

            ActionButton {
                objectName: "datePickerCancel"
                look: ActionButton.Text
                text: I18n.pick("إلغاء", "Cancel")
                onClicked: dialog.close()
            }

            ActionButton {
                objectName: "datePickerConfirm"
                look: ActionButton.Text
                text: I18n.pick("موافق", "OK")
                onClicked: {
                    dialog.close()
                    dialog.picked()
                }
            }
        }
    }
}
