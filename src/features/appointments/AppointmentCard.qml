import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// One appointment of the book: the time tile in the status colour, the patient's
// name with the date and the type badge, the notes in two lines (the whole of longer
// ones on hover, or while the menu button has the keyboard), the status chip, and the menu
// that edits the appointment, marks the outcome (or takes it back to scheduled),
// sends the WhatsApp reminder or asks to delete it.
Rectangle {
    id: card

    required property int index
    required property string appointmentId
    required property string patientName
    required property string date
    required property string timeLabel
    required property string durationLabel
    required property string type
    required property string status
    required property string statusLabel
    required property string notes
    required property appointmentEntry entry
    property int entranceDelay: 0

    readonly property color statusColor: Theme.statusColor(status)

    signal editRequested
    signal statusChangeRequested(string status)
    signal reminderRequested
    signal deleteRequested

    implicitHeight: row.implicitHeight + 40
    Accessible.role: Accessible.ListItem
    Accessible.name: I18n.spoken([patientName, date, timeLabel, statusLabel])
    radius: 16
    color: Theme.cardSurface
    border.width: 1
    border.color: Theme.cardBorder

    // A card is given another appointment when the list is read again; a menu
    // opened for the one before must not act on it.
    onAppointmentIdChanged: menuLoader.item?.close()

    EntranceEffect {
        target: card
        delay: card.entranceDelay
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 20
        spacing: 0

        Rectangle {
            objectName: "timeTile"
            implicitWidth: Math.max(70, tileColumn.implicitWidth + 16)
            implicitHeight: tileColumn.implicitHeight + 24
            radius: 12
            color: Theme.withAlpha(card.statusColor, 0.1)

            ColumnLayout {
                id: tileColumn

                anchors.centerIn: parent
                spacing: 2

                PlainLabel {
                    objectName: "timeLabel"
                    Layout.alignment: Qt.AlignHCenter
                    text: card.timeLabel
                    color: card.statusColor
                    font.pixelSize: 13 * Theme.textScale
                    font.weight: 700
                }

                PlainLabel {
                    objectName: "durationLabel"
                    Layout.alignment: Qt.AlignHCenter
                    text: card.durationLabel
                    color: Theme.withAlpha(card.statusColor, 0.7)
                    font.pixelSize: 11 * Theme.textScale
                }
            }
        }

        ColumnLayout {
            Layout.leftMargin: 16
            Layout.fillWidth: true
            spacing: 4

            PlainLabel {
                objectName: "patientName"
                Layout.fillWidth: true
                text: card.patientName
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: Theme.mainText
                font.pixelSize: 16 * Theme.textScale
                font.weight: 600
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                Icon {
                    name: "calendar_today"
                    size: 14
                    color: Theme.secondaryText
                }

                PlainLabel {
                    Layout.leftMargin: 4
                    text: card.date
                    color: Theme.secondaryText
                    font.pixelSize: 13 * Theme.textScale
                }

                // As wide as its text, and never wider than the card leaves it.
                Rectangle {
                    objectName: "typeBadge"
                    Layout.leftMargin: 12
                    Layout.fillWidth: true
                    // Whole pixels up: a layout rounds widths down, which elided a type that fitted.
                    Layout.maximumWidth: implicitWidth
                    visible: card.type !== ""
                    implicitWidth: Math.ceil(typeText.implicitWidth) + 17
                    implicitHeight: typeText.implicitHeight + 4
                    radius: 6
                    color: Theme.withAlpha(Theme.brand, 0.1)

                    PlainLabel {
                        id: typeText

                        x: 8
                        width: parent.width - 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.type
                        elide: Text.ElideRight
                        color: Theme.primary
                        font.pixelSize: 11 * Theme.textScale
                    }
                }
            }

            PlainLabel {
                id: notesText

                objectName: "notesText"
                Layout.fillWidth: true
                visible: card.notes !== ""
                text: card.notes
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.secondaryText
                font.pixelSize: 13 * Theme.textScale

                HoverHandler {
                    id: notesHover
                }

                AppointmentNotesToolTip {
                    objectName: "notesToolTip"
                    notes: card.notes
                    visible: notesText.truncated && (notesHover.hovered || menuButton.activeFocus) && !(menuLoader.item?.visible ?? false)
                    delay: notesHover.hovered ? 400 : 0
                }
            }
        }

        // A status word from a restored file can be long: the chip keeps the menu on the card.
        Rectangle {
            objectName: "statusChip"
            Layout.maximumWidth: 160
            implicitWidth: chipText.implicitWidth + 24
            implicitHeight: chipText.implicitHeight + 12
            radius: 8
            color: Theme.withAlpha(card.statusColor, 0.1)

            PlainLabel {
                id: chipText

                objectName: "statusText"
                x: 12
                width: parent.width - 24
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: card.statusLabel
                color: card.statusColor
                font.pixelSize: 11 * Theme.textScale
                font.weight: 700
            }
        }

        ToolButton {
            id: menuButton

            objectName: "cardMenuButton"
            Accessible.name: I18n.pick("خيارات الموعد", "Appointment options")
            Layout.leftMargin: 8
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: menuLoader.open()
            contentItem: Icon {
                name: "more_vert"
                size: 22
                color: Theme.secondaryText
            }

            FocusRing {
                shown: menuButton.visualFocus
                gap: -2
                radius: width / 2
            }

            // Made on first use: nine entries in every card made each scroll slow.
            Loader {
                id: menuLoader

                function open() {
                    active = true
                    item.open()
                }

                active: false
                sourceComponent: Component {
                    Menu {
                        objectName: "cardMenu"
                        parent: menuButton
                        y: menuButton.height
                        // Kept inside the window beside the card's far edge.
                        margins: 8
                        // The style's width, grown with the text size ("WhatsApp Reminder").
                        width: 200 * Theme.textScale

                        AppointmentMenuEntry {
                            objectName: "editAppointment"
                            iconName: "edit"
                            iconColor: Theme.primary
                            text: I18n.pick("تعديل", "Edit")
                            onTriggered: card.editRequested()
                        }
                        AppointmentMenuDivider {}
                        AppointmentMenuEntry {
                            objectName: "markScheduled"
                            visible: card.status !== "scheduled"
                            iconName: "event_repeat"
                            iconColor: Theme.primary
                            text: I18n.pick("تمييز كمجدول", "Mark as scheduled")
                            onTriggered: card.statusChangeRequested("scheduled")
                        }
                        AppointmentMenuEntry {
                            objectName: "markCompleted"
                            iconName: "check_circle"
                            iconColor: Theme.success
                            text: I18n.pick("تمييز كمكتمل", "Mark as Completed")
                            onTriggered: card.statusChangeRequested("completed")
                        }
                        AppointmentMenuEntry {
                            objectName: "markCancelled"
                            iconName: "cancel"
                            iconColor: Theme.warning
                            text: I18n.pick("إلغاء", "Cancel")
                            onTriggered: card.statusChangeRequested("cancelled")
                        }
                        AppointmentMenuEntry {
                            objectName: "markNoShow"
                            iconName: "person_off"
                            iconColor: Theme.danger
                            text: I18n.pick("لم يحضر", "No Show")
                            onTriggered: card.statusChangeRequested("no_show")
                        }
                        AppointmentMenuDivider {}
                        AppointmentMenuEntry {
                            objectName: "sendReminder"
                            iconName: "chat"
                            iconColor: Theme.success
                            text: I18n.pick("تذكير واتسآب", "WhatsApp Reminder")
                            onTriggered: card.reminderRequested()
                        }
                        AppointmentMenuDivider {}
                        AppointmentMenuEntry {
                            objectName: "deleteAppointment"
                            iconName: "delete_outline"
                            iconColor: Theme.danger
                            text: I18n.pick("حذف", "Delete")
                            onTriggered: card.deleteRequested()
                        }
                    }
                }
            }
        }
    }
}
