import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Page 3, the appointment book: the header with the count of appointments on show,
// the day filter (the remembered day's button and "All"), the new-appointment
// button, and the cards (or the spinner, the empty panel, or the error panel of a
// book that cannot be read). It owns the page's AppointmentsController, which lists
// every appointment when it opens; the booking form saves through an editor of its
// own, and the list follows the store. Successes show on green, failures on red.
ScreenPage {
    id: screen

    function openForm() {
        formComponent.createObject(screen).open()
    }

    controller: AppointmentsController {
        id: book
    }

    Component {
        id: formComponent

        AppointmentFormDialog {
            onClosed: destroy()
        }
    }

    DatePickerDialog {
        id: dayPicker

        firstDate: book.firstFilterDate
        lastDate: book.lastDate
        onPicked: book.loadDay(calendar.selectedText)
    }

    Component {
        id: addAction

        ActionButton {
            objectName: "emptyNewAppointment"
            iconName: "add"
            text: I18n.pick("موعد جديد", "New Appointment")
            onClicked: screen.openForm()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            ColumnLayout {
                spacing: 4

                PageTitle {
                    text: I18n.pick("المواعيد", "Appointments")
                }

                CountLine {
                    objectName: "countLine"
                    controller: book
                    words: I18n.pick("موعد", "appointments")
                }
            }

            Item { Layout.fillWidth: true }

            ActionButton {
                objectName: "dateButton"
                look: ActionButton.Outlined
                iconName: "calendar_today"
                text: book.selectedDate !== "" ? book.selectedDate : I18n.pick("اختر تاريخاً", "Select date")
                onClicked: dayPicker.openAt(book.selectedDay)
            }

            ActionButton {
                objectName: "allButton"
                Layout.leftMargin: 8
                look: ActionButton.Text
                text: I18n.pick("الكل", "All")
                onClicked: book.loadAll()
            }

            // The day the date button names, also while "All" is shown.
            PrintDayButton {
                Layout.leftMargin: 8
                day: book.selectedDate
            }

            ActionButton {
                objectName: "newAppointment"
                Layout.leftMargin: 12
                iconName: "add"
                text: I18n.pick("موعد جديد", "New Appointment")
                onClicked: screen.openForm()
            }
        }

        ListPageFrame {
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: book
            listObjectName: "appointmentList"
            spacing: 12
            emptyIcon: "event_busy"
            emptyTitle: I18n.pick("لا توجد مواعيد", "No appointments")
            emptyMessage: I18n.pick("جدول مواعيدك خالٍ.", "Your schedule is empty.")
            emptyAction: addAction
            onBackupRequested: screen.backupRequested()

            // Cards of the first screenful come in one after the other; cards built
            // later by scrolling fade in at once.
            delegate: AppointmentCard {
                readonly property int staggeredCards: Math.ceil(ListView.view.height / 100) + 1

                width: ListView.view.width - 12
                entranceDelay: index > 0 && index < staggeredCards ? index * 40 : 0
                onStatusChangeRequested: status => book.changeStatus(appointmentId, status)
                onReminderRequested: book.remind(index, appointmentId)
                onDeleteRequested: book.remove(appointmentId)
            }
        }
    }
}
