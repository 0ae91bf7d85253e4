import QtQuick
import Tessaloran.Ui
import QtQuick.Controls
import QtQuick.Layouts

// A calendar date picker: the selected date in the header, the month grid with its
// weekday row and month arrows; a tap on the month title lists the years, a year
// lists the twelve months, a month shows its days, so any date is a few taps away.
// Keyboard: arrows move the day (in reading order), Page Up/Down the month, Enter
// confirms, Escape cancels; the year and month lists take arrows and Enter. Dates
// outside firstDate..lastDate cannot be picked. OK emits `picked` (read
// calendar.selectedText); Cancel, Escape and a click outside pick nothing.
//   DatePickerDialog { id: picker; firstDate: ...; lastDate: ...
//                      onPicked: use(calendar.selectedText) }   ...   picker.openAt(date)
ModalDialog {
    id: dialog

    enum View { Days, Years, Months }

    property alias firstDate: calendarModel.firstDate
    property alias lastDate: calendarModel.lastDate
    readonly property CalendarMonthModel calendar: calendarModel
    property int view: DatePickerDialog.Days

    signal picked

    // The keyboard starts on the days, wherever it was when the picker last closed.
    function openAt(date) {
        calendarModel.start(date)
        showView(DatePickerDialog.Days)
        open()
        dayPage.forceActiveFocus()
    }

    // Each list opens with the shown year or month as its keyboard current item.
    function showView(next) {
        view = next
        if (next === DatePickerDialog.Years) {
            yearGrid.currentIndex = calendarModel.shownYearIndex
            yearGrid.positionViewAtIndex(calendarModel.shownYearIndex, GridView.Center)
        } else if (next === DatePickerDialog.Months) {
            monthGrid.currentIndex = calendarModel.shownMonth - 1
        }
    }

    function confirm() {
        close()
        picked()
    }

    objectName: "datePicker"
    width: 360
    padding: 12
    topPadding: 8
    focus: true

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

            PlainLabel {
                text: I18n.pick("اختر التاريخ", "Select date")
                color: Qt.rgba(1, 1, 1, 0.8)
                font.pixelSize: 13 * Theme.textScale
                font.weight: 600
            }

            PlainLabel {
                objectName: "selectedDateTitle"
                Layout.fillWidth: true
                text: calendarModel.selectedTitle
                // A long Arabic day name in large text takes a second line.
                wrapMode: Text.Wrap
                color: "white"
                font.pixelSize: 24 * Theme.textScale
                font.weight: 600
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 4

        Keys.onReturnPressed: dialog.confirm()
        Keys.onEnterPressed: dialog.confirm()

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            AbstractButton {
                id: yearToggle

                objectName: "yearToggle"
                Accessible.name: calendarModel.monthTitle
                Layout.fillWidth: true
                padding: 8
                hoverEnabled: true
                // Reached by Tab; a click leaves the keyboard on the days or the list.
                focusPolicy: Qt.TabFocus
                onClicked: dialog.showView(dialog.view === DatePickerDialog.Days ? DatePickerDialog.Years
                                                                                : DatePickerDialog.Days)

                contentItem: RowLayout {
                    spacing: 4

                    PlainLabel {
                        objectName: "monthTitle"
                        text: calendarModel.monthTitle
                        color: Theme.mainText
                        font.pixelSize: 15 * Theme.textScale
                        font.weight: 600
                    }

                    Icon {
                        name: dialog.view === DatePickerDialog.Days ? "arrow_drop_down" : "arrow_drop_up"
                        size: 24
                        color: Theme.secondaryText
                    }

                    Item { Layout.fillWidth: true }
                }

                background: Rectangle {
                    radius: 8
                    color: yearToggle.hovered ? Theme.withAlpha(Theme.brand, 0.06) : "transparent"

                    FocusRing {
                        shown: yearToggle.visualFocus
                        gap: -2
                        radius: 8
                    }
                }
            }

            DatePickerArrow {
                objectName: "previousMonth"
                Accessible.name: I18n.pick("الشهر السابق", "Previous month")
                visible: dialog.view === DatePickerDialog.Days
                enabled: calendarModel.canShowPrevious
                iconName: I18n.arabic ? "chevron_right" : "chevron_left"
                onClicked: calendarModel.showPreviousMonth()
            }

            DatePickerArrow {
                objectName: "nextMonth"
                Accessible.name: I18n.pick("الشهر التالي", "Next month")
                visible: dialog.view === DatePickerDialog.Days
                enabled: calendarModel.canShowNext
                iconName: I18n.arabic ? "chevron_left" : "chevron_right"
                onClicked: calendarModel.showNextMonth()
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 7 * 42
            currentIndex: dialog.view

            ColumnLayout {
                id: dayPage

                objectName: "dayPage"
                spacing: 0
                focus: dialog.view === DatePickerDialog.Days
                activeFocusOnTab: true

                // Left and Right follow the grid's reading direction: in Arabic Left is
                // the next day.
                Keys.onPressed: event => {
                    const next = dayGrid.effectiveLayoutDirection === Qt.RightToLeft ? Qt.Key_Left : Qt.Key_Right
                    const previous = next === Qt.Key_Left ? Qt.Key_Right : Qt.Key_Left
                    if (event.key === next)
                        calendarModel.moveSelection(1)
                    else if (event.key === previous)
                        calendarModel.moveSelection(-1)
                    else if (event.key === Qt.Key_Down)
                        calendarModel.moveSelection(7)
                    else if (event.key === Qt.Key_Up)
                        calendarModel.moveSelection(-7)
                    else if (event.key === Qt.Key_PageDown)
                        calendarModel.moveSelectionByMonths(1)
                    else if (event.key === Qt.Key_PageUp)
                        calendarModel.moveSelectionByMonths(-1)
                    else
                        return
                    event.accepted = true
                }

                Grid {
                    columns: 7
                    Layout.alignment: Qt.AlignHCenter

                    Repeater {
                        model: calendarModel.weekdayNames

                        PlainLabel {
                            required property string modelData

                            width: 46
                            height: 42
                            text: modelData
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.secondaryText
                            font.pixelSize: 13 * Theme.textScale
                            font.weight: 600
                        }
                    }
                }

                Grid {
                    id: dayGrid

                    objectName: "dayGrid"
                    columns: 7
                    Layout.alignment: Qt.AlignHCenter

                    Repeater {
                        model: calendarModel

                        DatePickerDay {
                            Accessible.name: day + " " + calendarModel.monthTitle
                            onClicked: calendarModel.selectCell(index)
                        }
                    }
                }
            }

            GridView {
                id: yearGrid

                objectName: "yearGrid"
                focus: dialog.view === DatePickerDialog.Years
                activeFocusOnTab: true
                clip: true
                cellWidth: width / 4
                cellHeight: 42
                model: calendarModel.years
                boundsBehavior: Flickable.StopAtBounds
                highlightFollowsCurrentItem: false
                // The picker opens over a modal form.
                PopupWheel.enabled: true

                ScrollBar.vertical: ScrollBar {}

                Keys.onReturnPressed: currentItem.clicked()
                Keys.onEnterPressed: currentItem.clicked()
                Keys.onSpacePressed: currentItem.clicked()

                delegate: DatePickerChoice {
                    required property int modelData

                    width: yearGrid.cellWidth
                    height: yearGrid.cellHeight
                    text: modelData
                    chosen: modelData === calendarModel.shownYear
                    keyboardCurrent: GridView.isCurrentItem && yearGrid.activeFocus
                    onClicked: {
                        calendarModel.chooseYear(modelData)
                        dialog.showView(DatePickerDialog.Months)
                    }
                }
            }

            GridView {
                id: monthGrid

                objectName: "monthGrid"
                focus: dialog.view === DatePickerDialog.Months
                activeFocusOnTab: true
                interactive: false
                keyNavigationEnabled: true
                cellWidth: width / 3
                cellHeight: height / 4
                model: calendarModel.monthsOfShownYear
                highlightFollowsCurrentItem: false

                Keys.onReturnPressed: currentItem.clicked()
                Keys.onEnterPressed: currentItem.clicked()
                Keys.onSpacePressed: currentItem.clicked()

                delegate: DatePickerChoice {
                    required property int index
                    required property var modelData

                    width: monthGrid.cellWidth
                    height: monthGrid.cellHeight
                    text: modelData.name
                    enabled: modelData.selectable
                    chosen: index + 1 === calendarModel.shownMonth
                    keyboardCurrent: GridView.isCurrentItem && monthGrid.activeFocus
                    onClicked: {
                        calendarModel.chooseMonth(index + 1)
                        dialog.showView(DatePickerDialog.Days)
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
                onClicked: dialog.confirm()
            }
        }
    }
}
