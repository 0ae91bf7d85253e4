import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Page 3, the appointment book: the header with the count of appointments on show
// and the new-appointment button; the filters (the previous day, the remembered day's
// button, the next day, "Today", "All", "Upcoming"; the active one filled); and the
// cards (or the spinner, the empty panel, or the error panel of a book that cannot
// be read). It owns the page's AppointmentsController, which lists every appointment
// when it opens; the booking form saves through an editor of its own, and the book
// then shows the saved appointment's day with it in sight. Deleting asks first.
ScreenPage {
    id: screen

    // A new appointment, or `entry` to edit.
    function openForm(entry) {
        const dialog = formComponent.createObject(screen)
        if (entry)
            dialog.form.edit(entry)
        else
            dialog.form.startOn(book.bookingDay)
        dialog.open()
    }

    controller: AppointmentsController {
        id: book

        // After the frame has taken the new list.
        onRowToShow: row => Qt.callLater(() => frame.list.positionViewAtIndex(row, ListView.Contain))
    }

    Component {
        id: formComponent

        AppointmentFormDialog {
            onAppointmentSaved: (id, day) => book.reveal(id, day)
            onClosed: destroy()
        }
    }

    DatePickerDialog {
        id: dayPicker

        firstDate: book.firstFilterDate
        lastDate: book.lastDate
        onPicked: book.loadDay(calendar.selectedText)
    }

    ConfirmDialog {
        id: deleteDialog

        property appointmentEntry appointment

        objectName: "deleteDialog"
        title: I18n.pick("حذف الموعد", "Delete Appointment")
        text: appointment.deleteQuestion(I18n.arabic)
        confirmText: I18n.pick("حذف", "Delete")
        confirmColor: Theme.danger
        onConfirmed: book.remove(appointment.id)
    }

    Component {
        id: addAction

        ActionButton {
            objectName: "emptyNewAppointment"
            iconName: "add"
            text: I18n.pick("موعد جديد", "New Appointment")
            onClicked: screen.openForm(null)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 0

        RowLayout {
            objectName: "pageHeader"
            Layout.fillWidth: true
            spacing: 12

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
                objectName: "newAppointment"
                iconName: "add"
                text: I18n.pick("موعد جديد", "New Appointment")
                onClicked: screen.openForm(null)
            }
        }

        RowLayout {
            objectName: "filterBar"
            Layout.topMargin: 16
            Layout.fillWidth: true
            spacing: 4

            AppointmentDayStep {
                objectName: "previousDay"
                forward: false
                onClicked: book.stepDay(-1)
            }

            ActionButton {
                objectName: "dateButton"
                look: book.filter === AppointmentsController.Day ? ActionButton.Filled : ActionButton.Outlined
                iconName: "calendar_today"
                text: book.selectedDate !== "" ? book.selectedDate : I18n.pick("اختر تاريخاً", "Select date")
                Accessible.checked: book.filter === AppointmentsController.Day
                onClicked: dayPicker.openAt(book.selectedDay)
            }

            AppointmentDayStep {
                objectName: "nextDay"
                forward: true
                onClicked: book.stepDay(1)
            }

            ActionButton {
                objectName: "todayButton"
                look: ActionButton.Text
                text: I18n.pick("اليوم", "Today")
                onClicked: book.loadToday()
            }

            // The day the date button names, also while "All" or "Upcoming" is shown.
            PrintDayButton {
                Layout.leftMargin: 8
                day: book.selectedDate
            }

            Item { Layout.fillWidth: true }

            ActionButton {
                objectName: "allButton"
                look: book.filter === AppointmentsController.All ? ActionButton.Filled : ActionButton.Outlined
                text: I18n.pick("الكل", "All")
                Accessible.checked: book.filter === AppointmentsController.All
                onClicked: book.loadAll()
            }

            ActionButton {
                objectName: "upcomingButton"
                Layout.leftMargin: 4
                look: book.filter === AppointmentsController.Upcoming ? ActionButton.Filled : ActionButton.Outlined
                iconName: "upcoming"
                text: I18n.pick("القادمة", "Upcoming")
                Accessible.checked: book.filter === AppointmentsController.Upcoming
                onClicked: book.loadUpcoming()
            }
        }

        ListPageFrame {
            id: frame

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
                onEditRequested: screen.openForm(entry)
                onStatusChangeRequested: status => book.changeStatus(appointmentId, status, entry.date)
                onReminderRequested: book.remind(index, appointmentId)
                onDeleteRequested: {
                    deleteDialog.appointment = entry
                    deleteDialog.open()
                }
            }
        }
    }
}
