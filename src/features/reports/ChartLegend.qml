import QtQuick
import Tessaloran.Features

// The keys of the year's chart: what each colour stands for.
Flow {
    spacing: 16

    Repeater {
        model: [
            { colour: "#1A73E8", text: I18n.pick("مرضى جدد", "New patients") },
            { colour: "#00BFA5", text: I18n.pick("الوصفات الطبية", "Prescriptions") },
            { colour: "#10B981", text: I18n.pick("مكتملة", "Completed") },
            { colour: "#EF4444", text: I18n.pick("ملغاة", "Cancelled") },
            { colour: "#F59E0B", text: I18n.pick("لم يحضر", "No-show") },
            { colour: "#94A3B8", text: I18n.pick("مجدولة", "Scheduled") },
            { colour: "#8B5CF6", text: I18n.pick("نسبة الاكتمال", "Completion rate") }
        ]

        Row {
            required property var modelData

            spacing: 6

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: 3
                color: parent.modelData.colour
            }

            PlainLabel {
                text: parent.modelData.text
                color: Theme.secondaryText
                font.pixelSize: 12 * Theme.textScale
            }
        }
    }
}
