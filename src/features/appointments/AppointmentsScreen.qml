import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// Page 3, the appointment book: the header with the count of appointments on show,
// the day filter (the remembered day's button and "All"), the new-appointment
// button, and the cards (or the spinner, or the empty panel). It owns the page's
// AppointmentsController, lists every appointment when it opens, and hands the
// controller to the booking form. Successes show on green, failures on red.
Item {
    id: screen

    readonly property bool ready: controller.listLoaded
    readonly property string loadError: ""
    readonly property AppointmentsController controller: controller

    function openForm() {
        formComponent.createObject(screen).open()
    }

    AppointmentsController {
        id: controller

        Component.onCompleted: loadAll()
        Component.onDestruction: close()
        onStateChanged: {
            if (successMessage !== "")
                MessageBars.showSuccess(successMessage)
            if (errorMessage !== "")
                MessageBars.showFailure(errorMessage)
        }
    }

    Component {
        id: formComponent

        AppointmentFormDialog {
            controller: screen.controller
            onClosed: destroy()
        }
    }

    DatePickerDialog {
        id: dayPicker

        firstDate: controller.firstFilterDate
        lastDate: controller.lastDate
        onPicked: controller.loadDay(calendar.selectedText)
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

                PlainLabel {
                    objectName: "countLine"
                    text: controller.appointmentCount + " " + I18n.pick("موعد", "appointments")
                    color: Theme.secondaryText
                    font.pixelSize: 14
                }
            }

            Item { Layout.fillWidth: true }

            ActionButton {
                objectName: "dateButton"
                look: ActionButton.Outlined
                iconName: "calendar_today"
                text: controller.selectedDate !== "" ? controller.selectedDate : I18n.pick("اختر تاريخاً", "Select date")
                onClicked: dayPicker.openAt(controller.selectedDay)
            }

            ActionButton {
                objectName: "allButton"
                Layout.leftMargin: 8
                look: ActionButton.Text
                text: I18n.pick("الكل", "All")
                onClicked: controller.loadAll()
            }

            ActionButton {
                objectName: "newAppointment"
                Layout.leftMargin: 12
                iconName: "add"
                text: I18n.pick("موعد جديد", "New Appointment")
                onClicked: screen.openForm()
            }
        }

        Item {
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "loadingIndicator"
                anchors.centerIn: parent
                visible: controller.isLoading
            }

            EmptyStatePanel {
                objectName: "emptyPanel"
                anchors.fill: parent
                visible: !controller.isLoading && controller.listLoaded && controller.appointmentCount === 0
                icon: "event_busy"
                title: I18n.pick("لا توجد مواعيد", "No appointments")
                message: I18n.pick("جدول مواعيدك خالٍ.", "Your schedule is empty.")
                action: addAction
            }

            ListView {
                id: list

                // Cards of the first screenful come in one after the other; cards built
                // later by scrolling fade in at once.
                readonly property int staggeredCards: Math.ceil(height / 100) + 1

                objectName: "appointmentList"
                anchors.fill: parent
                visible: !controller.isLoading && controller.appointmentCount > 0
                clip: true
                spacing: 12
                boundsBehavior: Flickable.StopAtBounds
                model: controller.appointments

                ScrollBar.vertical: ScrollBar {}

                ListStartOnNewList { view: list }

                delegate: AppointmentCard {
                    width: list.width - 12
                    entranceDelay: index > 0 && index < list.staggeredCards ? index * 40 : 0
                    onStatusChangeRequested: status => controller.changeStatus(appointmentId, status)
                    onReminderRequested: controller.remind(index, appointmentId)
                    onDeleteRequested: controller.remove(appointmentId)
                }
            }
        }
    }
}
