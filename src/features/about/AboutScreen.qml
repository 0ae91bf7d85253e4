import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// The product, its version, a one-line description, the developer with two contact
// buttons, the main features and the rights line.
Flickable {
    id: page

    readonly property bool ready: true
    // The year of the clock when the page is built.
    readonly property int year: new Date().getFullYear()

    contentHeight: column.implicitHeight + 56
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column

        x: 28
        y: 28
        width: page.width - 56
        spacing: 0

        PageTitle {
            text: I18n.pick("حول التطبيق", "About")
        }

        Item {
            Layout.topMargin: 32
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 500
            implicitHeight: card.implicitHeight

            SoftShadow {
                anchors.fill: parent
                radius: 24
                color: Qt.rgba(0, 0, 0, 0.03)
                blur: 24
                offsetY: 8
            }

            Rectangle {
                id: card

                anchors.fill: parent
                implicitHeight: cardContent.implicitHeight + 80
                radius: 24
                color: Theme.cardSurface
                border.width: 1
                border.color: Theme.cardBorder

                ColumnLayout {
                    id: cardContent

                    anchors.fill: parent
                    anchors.margins: 40
                    spacing: 0

                    EmblemTile {
                        Layout.alignment: Qt.AlignHCenter
                        size: 88
                        shadowOpacity: 0.3
                        shadowBlur: 20
                        shadowOffsetY: 8
                    }

                    PlainLabel {
                        Layout.topMargin: 24
                        Layout.alignment: Qt.AlignHCenter
                        text: "Tessaloran"
                        color: Theme.mainText
                        font.pixelSize: 28 * Theme.textScale
                        font.weight: 800
                        font.letterSpacing: 0.5
                    }

                    PlainLabel {
                        Layout.topMargin: 6
                        Layout.alignment: Qt.AlignHCenter
                        text: I18n.pick("الإصدار", "Version") + " " + BuildInfo.versionText
                        color: Theme.secondaryText
                        font.pixelSize: 14 * Theme.textScale
                    }

                    PlainLabel {
                        Layout.topMargin: 8
                        Layout.alignment: Qt.AlignHCenter
                        leftPadding: 14
                        rightPadding: 14
                        topPadding: 4
                        bottomPadding: 4
                        text: I18n.pick("إدارة العيادات الطبية", "Medical Clinic Management")
                        color: Theme.brand
                        font.pixelSize: 12 * Theme.textScale
                        font.weight: 500

                        background: Rectangle {
                            radius: 20
                            color: Theme.withAlpha(Theme.brand, 0.1)
                        }
                    }

                    PlainLabel {
                        Layout.topMargin: 28
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "Medical Clinic Management System — Offline-first, scalable, and professional."
                        color: Theme.secondaryText
                        font.pixelSize: 14 * Theme.textScale
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 14 * 1.6
                    }

                    Rectangle {
                        Layout.topMargin: 32
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.cardBorder
                    }

                    PlainLabel {
                        Layout.topMargin: 24
                        Layout.alignment: Qt.AlignHCenter
                        text: I18n.pick("تطوير بواسطة", "DEVELOPED BY")
                        color: Theme.faintText
                        font.pixelSize: 11 * Theme.textScale
                        font.weight: 700
                        // Spacing would pull the joined Arabic letters apart.
                        font.letterSpacing: I18n.arabic ? 0 : 2.0
                    }

                    GradientBox {
                        Layout.topMargin: 12
                        Layout.fillWidth: true
                        implicitHeight: developer.implicitHeight + 40
                        radius: 16

                        ColumnLayout {
                            id: developer

                            anchors.fill: parent
                            anchors.margins: 20
                            spacing: 0

                            Rectangle {
                                Layout.alignment: Qt.AlignHCenter
                                implicitWidth: 60
                                implicitHeight: 60
                                radius: 30
                                color: Qt.rgba(1, 1, 1, 0.24)

                                PlainLabel {
                                    anchors.centerIn: parent
                                    text: BuildInfo.developerInitials
                                    color: "white"
                                    font.pixelSize: 20 * Theme.textScale
                                    font.weight: 800
                                }
                            }

                            PlainLabel {
                                Layout.topMargin: 12
                                Layout.alignment: Qt.AlignHCenter
                                text: BuildInfo.developerName
                                color: "white"
                                font.pixelSize: 18 * Theme.textScale
                                font.weight: 700
                            }

                            PlainLabel {
                                Layout.topMargin: 4
                                Layout.alignment: Qt.AlignHCenter
                                text: I18n.pick("مطور برمجيات", "Software Developer")
                                color: Qt.rgba(1, 1, 1, 0.8)
                                font.pixelSize: 13 * Theme.textScale
                            }

                            Row {
                                Layout.topMargin: 12
                                Layout.alignment: Qt.AlignHCenter
                                spacing: 8

                                ContactButton {
                                    objectName: "contactPhone"
                                    iconName: "phone"
                                    text: BuildInfo.supportPhone
                                    link: BuildInfo.supportPhoneUrl
                                }

                                ContactButton {
                                    objectName: "contactWhatsApp"
                                    iconName: "chat"
                                    text: "WhatsApp"
                                    link: BuildInfo.supportWhatsAppUrl
                                }
                            }
                        }
                    }

                    CenteredFlow {
                        Layout.topMargin: 24
                        Layout.fillWidth: true
                        implicitWidth: 0
                        spacing: 8
                        layoutDirection: I18n.direction

                        FeatureChip { text: "Offline-First" }
                        FeatureChip { text: "SQLite Database" }
                        FeatureChip { text: "PDF Generation" }
                        FeatureChip { text: "Clean Architecture" }
                        FeatureChip { text: "State Holders (Qt)" }
                        FeatureChip { text: "Dark Mode" }
                    }

                    PlainLabel {
                        objectName: "aboutRights"
                        Layout.topMargin: 24
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        // In Arabic the line starts with a right-to-left mark, so that it is laid
                        // out right to left although it begins with Latin letters.
                        text: I18n.pick("\u200F", "") + "© " + page.year + " Tessaloran. "
                              + I18n.pick("جميع الحقوق محفوظة.", "All rights reserved.")
                        color: Theme.faintText
                        font.pixelSize: 11 * Theme.textScale
                    }

                    PlainLabel {
                        Layout.topMargin: 4
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: "Powered by " + BuildInfo.developerName + " • " + BuildInfo.supportPhone
                        color: Theme.faintText
                        font.pixelSize: 11 * Theme.textScale
                    }
                }
            }
        }
    }
}
