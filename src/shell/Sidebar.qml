import QtQuick
import Tessaloran
import QtQuick.Controls
import QtQuick.Layouts

// The navigation panel on the start side of the window: the product header, the
// page entries in their two sections and the developer credit at the bottom. When
// the window is low the entries and the credit below them scroll under the header,
// so the entries keep the room and the credit is what goes out of sight first.
Rectangle {
    id: sidebar

    property int selectedIndex: 0
    signal entryClicked(int index)

    objectName: "sidebar"
    implicitWidth: 240
    color: Theme.navigationBackground

    Component {
        id: entryDelegate

        SidebarEntry {
            required property int modelData

            objectName: "sidebarEntry" + modelData
            width: entryColumn.width
            text: I18n.pick(Pages.arabicLabel(modelData), Pages.englishLabel(modelData))
            iconName: Pages.icon(modelData)
            selected: sidebar.selectedIndex === modelData
            attention: Pages.remindsToBackUp(modelData) && (BackupReminder.due || AutomaticBackup.failed)
            onClicked: sidebar.entryClicked(modelData)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.topMargin: 24
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 12

            EmblemTile {
                size: 44
            }

            ColumnLayout {
                spacing: 0

                PlainLabel {
                    objectName: "sidebarProductName"
                    text: I18n.pick("تيسالوران", "Tessaloran")
                    color: "white"
                    font.pixelSize: 18 * Theme.textScale
                    font.weight: 800
                    font.letterSpacing: I18n.arabic ? 0 : 0.5
                }

                PlainLabel {
                    objectName: "sidebarSubtitle"
                    text: I18n.pick("مدير العيادة", "Clinic Manager")
                    color: Theme.faintText
                    font.pixelSize: 11 * Theme.textScale
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 32
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            implicitHeight: 1
            color: Qt.rgba(1, 1, 1, 0.08)
        }

        SidebarSectionLabel {
            objectName: "sidebarMainSection"
            Layout.topMargin: 16
            Layout.bottomMargin: 8
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            text: I18n.pick("القائمة الرئيسية", "MAIN MENU")
        }

        Flickable {
            id: entryList

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: Math.max(height, entryColumn.implicitHeight + footerCard.height + 32)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            FormKeys.scrollsToFocus: true

            ScrollBar.vertical: ScrollBar {}

            Column {
                id: entryColumn

                x: 12
                width: entryList.width - 24
                topPadding: 4
                bottomPadding: 4
                spacing: 4

                Repeater {
                    model: Pages.inSection(Pages.MainSection)
                    delegate: entryDelegate
                }

                // 16 px above the divider (after the entry's own 4 px) and 8 px below it.
                Item {
                    width: parent.width
                    height: 16 + 1 + 8 - entryColumn.spacing

                    Rectangle {
                        y: 16
                        width: parent.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.06)
                    }
                }

                SidebarSectionLabel {
                    objectName: "sidebarSystemSection"
                    x: 12
                    width: parent.width - 24
                    bottomPadding: 8 - entryColumn.spacing
                    text: I18n.pick("النظام", "SYSTEM")
                }

                Repeater {
                    model: Pages.inSection(Pages.SystemSection)
                    delegate: entryDelegate
                }
            }

            // At the foot of the panel, or below the entries when they need its room.
            Rectangle {
                id: footerCard

                x: 16
                y: entryList.contentHeight - height - 16
                width: entryList.width - 32
                implicitHeight: footer.implicitHeight + 24
                radius: 12
                color: "#162236"

                RowLayout {
                    id: footer

                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    anchors.topMargin: 12
                    anchors.bottomMargin: 12
                    spacing: 12

                    Rectangle {
                        implicitWidth: 36
                        implicitHeight: 36
                        radius: 10
                        color: Theme.withAlpha(Theme.brand, 0.2)

                        Icon {
                            anchors.centerIn: parent
                            name: "code"
                            size: 18
                            color: "#4DA3FF"
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        // Aligned explicitly, so that these Latin texts sit at the start side
                        // (next to the icon) in the Arabic interface too.
                        PlainLabel {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: BuildInfo.developerName
                            elide: Text.ElideRight
                            color: Qt.rgba(1, 1, 1, 0.7)
                            font.pixelSize: 10 * Theme.textScale
                            font.weight: 600
                        }

                        PlainLabel {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignLeft
                            text: BuildInfo.supportPhone
                            elide: Text.ElideRight
                            color: Theme.faintText
                            font.pixelSize: 9 * Theme.textScale
                        }
                    }
                }
            }
        }
    }
}
