import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Page 0, the day at a glance: the greeting and date, two quick actions, four
// counters, today's appointments and the newest patients. Pulling the page down or
// F5 reloads it; it also reads again by itself whenever a record changes, such as a
// patient or an appointment saved from its quick actions.
ScreenPage {
    id: screen

    function reload() {
        dashboard.reload()
    }

    function openForm(dialogComponent) {
        dialogComponent.createObject(screen).open()
    }

    controller: DashboardController {
        id: dashboard
    }

    Shortcut {
        sequence: "F5"
        onActivated: screen.reload()
    }

    Component {
        id: patientFormComponent

        PatientFormDialog {
            onClosed: destroy()
        }
    }

    Component {
        id: appointmentFormComponent

        AppointmentFormDialog {
            onClosed: destroy()
        }
    }

    Flickable {
        id: page

        // How far the page is pulled past its top before letting go reloads it.
        readonly property real pullToReload: 80

        objectName: "dashboardPage"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 56
        clip: true
        onDragEnded: {
            if (contentY < -pullToReload)
                screen.reload()
        }

        ScrollBar.vertical: ScrollBar {}

        Spinner {
            objectName: "pullIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            y: -page.contentY - height - 12
            visible: page.contentY < -8
            size: 28
        }

        ColumnLayout {
            id: content

            x: 28
            y: 28
            width: page.width - 56
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    PageTitle {
                        objectName: "greeting"
                        Layout.fillWidth: true
                        // Isolated, so a name in the other script keeps its own order ("Dr. ").
                        text: I18n.pick("أهلاً بعودتك،", "Welcome back,") + " \u2068" + AppServices.doctorName + "\u2069"
                        wrapMode: Text.Wrap
                    }

                    PlainLabel {
                        objectName: "dateLine"
                        text: I18n.formatDate(dashboard.today, "dddd, d MMMM yyyy")
                        color: Theme.secondaryText
                        font.pixelSize: 14 * Theme.textScale
                    }
                }

                QuickActionButton {
                    objectName: "newPatientAction"
                    iconName: "person_add"
                    accent: "#1A73E8"
                    text: I18n.pick("مريض جديد", "New Patient")
                    onClicked: screen.openForm(patientFormComponent)
                }

                QuickActionButton {
                    objectName: "newAppointmentAction"
                    iconName: "event_available"
                    accent: "#00BFA5"
                    text: I18n.pick("موعد جديد", "New Appointment")
                    onClicked: screen.openForm(appointmentFormComponent)
                }
            }

            Item {
                Layout.topMargin: 24
                Layout.fillWidth: true
                implicitHeight: 300
                visible: dashboard.isLoading

                Spinner {
                    objectName: "loadingIndicator"
                    anchors.centerIn: parent
                }
            }

            Loader {
                id: body

                Layout.topMargin: 24
                Layout.fillWidth: true
                // Built afresh after each load, so the cards come in again. Records that
                // could not be read show why in their place, never as zeros.
                active: !dashboard.isLoading
                visible: active
                sourceComponent: dashboard.loadError === "" ? bodyComponent : loadErrorComponent
            }
        }
    }

    Component {
        id: loadErrorComponent

        LoadErrorPanel {
            objectName: "loadErrorPanel"
            error: dashboard.loadError
            onBackupRequested: screen.backupRequested()
        }
    }

    Component {
        id: bodyComponent

        ColumnLayout {
            spacing: 24

            Flow {
                id: cards

                // Four in a row while a card keeps room for its label's longer words,
                // two rows of two on a narrow window with large text. The cards of a
                // row are as tall as the tallest, whose label wrapped the most.
                readonly property int columns: (width - 48) / 4 >= 160 * Theme.textScale ? 4 : 2
                readonly property real cardWidth: (width - spacing * (columns - 1)) / columns
                readonly property real cardHeight: Math.max(totalPatientsCard.implicitHeight,
                                                            todayAppointmentsCard.implicitHeight,
                                                            monthlyPrescriptionsCard.implicitHeight,
                                                            monthlyAppointmentsCard.implicitHeight)

                Layout.fillWidth: true
                spacing: 16

                StatCard {
                    id: totalPatientsCard

                    objectName: "totalPatientsCard"
                    width: cards.cardWidth
                    height: cards.cardHeight
                    position: 0
                    label: I18n.pick("إجمالي المرضى", "Total Patients")
                    value: dashboard.totalPatients
                    subtitle: I18n.pick("إجمالي المسجلين", "All time registered")
                    iconName: "people"
                    startColor: "#1A73E8"
                    endColor: "#6366F1"
                }

                StatCard {
                    id: todayAppointmentsCard

                    objectName: "todayAppointmentsCard"
                    width: cards.cardWidth
                    height: cards.cardHeight
                    position: 1
                    label: I18n.pick("مواعيد اليوم", "Today's Appointments")
                    value: dashboard.todayAppointments
                    subtitle: I18n.formatDate(dashboard.today, "d MMM")
                    iconName: "event"
                    startColor: "#10B981"
                    endColor: "#059669"
                }

                StatCard {
                    id: monthlyPrescriptionsCard

                    objectName: "monthlyPrescriptionsCard"
                    width: cards.cardWidth
                    height: cards.cardHeight
                    position: 2
                    label: I18n.pick("وصفات الشهر", "Monthly Prescriptions")
                    value: dashboard.monthlyPrescriptions
                    subtitle: I18n.formatDate(dashboard.today, "MMMM yyyy")
                    iconName: "receipt_long"
                    startColor: "#6366F1"
                    endColor: "#8B5CF6"
                }

                StatCard {
                    id: monthlyAppointmentsCard

                    objectName: "monthlyAppointmentsCard"
                    width: cards.cardWidth
                    height: cards.cardHeight
                    position: 3
                    label: I18n.pick("مواعيد الشهر", "Monthly Appointments")
                    value: dashboard.monthlyAppointments
                    subtitle: I18n.pick("هذا الشهر", "This month")
                    iconName: "calendar_month"
                    startColor: "#00BFA5"
                    endColor: "#00897B"
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 20

                SectionCard {
                    objectName: "todaySection"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    Layout.alignment: Qt.AlignTop
                    title: I18n.pick("مواعيد اليوم", "Today's Appointments")
                    trailing: Component {
                        ActionButton {
                            objectName: "viewAllAppointments"
                            look: ActionButton.Text
                            // Heard without the card's title beside it.
                            Accessible.name: I18n.pick("عرض كل المواعيد", "View all appointments")
                            text: I18n.pick("عرض الكل", "View All")
                            onClicked: MessageBars.showInfo(I18n.pick("انتقل إلى قسم المواعيد من القائمة الجانبية",
                                                                      "Navigate to Appointments from the sidebar"))
                        }
                    }

                    EmptyStatePanel {
                        objectName: "noAppointmentsPanel"
                        Layout.fillWidth: true
                        visible: dashboard.todayAppointmentList.length === 0
                        icon: "event_available"
                        title: I18n.pick("لا توجد مواعيد اليوم", "No appointments today")
                        message: I18n.pick("جدولك خالٍ لهذا اليوم.", "Your schedule is clear for today.")
                    }

                    ListView {
                        objectName: "todayList"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(contentHeight, 320)
                        visible: count > 0
                        clip: true
                        interactive: contentHeight > height
                        boundsBehavior: Flickable.StopAtBounds
                        spacing: 12
                        model: dashboard.todayAppointmentList

                        ScrollBar.vertical: ScrollBar {}

                        delegate: DashboardAppointmentRow {
                            required property var modelData

                            width: ListView.view.width
                            appointment: modelData
                        }
                    }
                }

                SectionCard {
                    objectName: "recentSection"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    Layout.alignment: Qt.AlignTop
                    title: I18n.pick("المرضى الأحدث", "Recent Patients")
                    trailing: Component {
                        ActionButton {
                            objectName: "viewAllPatients"
                            look: ActionButton.Text
                            Accessible.name: I18n.pick("عرض كل المرضى", "View all patients")
                            text: I18n.pick("عرض الكل", "View All")
                            onClicked: MessageBars.showInfo(I18n.pick("انتقل إلى قسم المرضى من القائمة الجانبية",
                                                                      "Navigate to Patients from the sidebar"))
                        }
                    }

                    EmptyStatePanel {
                        objectName: "noPatientsPanel"
                        Layout.fillWidth: true
                        visible: dashboard.recentPatients.length === 0
                        icon: "people_outline"
                        title: I18n.pick("لا يوجد مرضى بعد", "No patients yet")
                        message: I18n.pick("ابدأ بإضافة أول مريض.", "Start by adding your first patient.")
                    }

                    ListView {
                        objectName: "recentList"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(contentHeight, 320)
                        visible: count > 0
                        clip: true
                        interactive: contentHeight > height
                        boundsBehavior: Flickable.StopAtBounds
                        spacing: 12
                        model: dashboard.recentPatients

                        ScrollBar.vertical: ScrollBar {}

                        delegate: DashboardPatientRow {
                            required property var modelData

                            width: ListView.view.width
                            patient: modelData
                        }
                    }
                }
            }
        }
    }
}
