import QtQuick
import QtQuick.Shapes
import Tessaloran.Features
import QtQuick.Controls

// The chosen year month by month: for each month a bar of new patients, one of
// prescriptions and one of appointments stacked by outcome, on a count axis at the
// start side; the completion rate as a line on a percent axis at the end side.
// January stands at the start side, so the chart reads right to left in Arabic.
// Hovering or focusing a month shows its numbers; clicking it (or Enter) chooses it.
Item {
    id: chart

    // ReportsController.chartMonths, and chartTop as the count axis's top.
    property var months: []
    property real ceiling: 5
    property int selectedMonth: 1

    // The user chose month 1 to 12.
    signal monthChosen(int month)

    readonly property real axisWidth: 44
    readonly property real plotLeft: axisWidth
    readonly property real plotWidth: Math.max(0, width - 2 * axisWidth)
    readonly property real plotTop: 12
    readonly property real plotHeight: Math.max(0, height - plotTop - 32)
    readonly property real slot: plotWidth / 12

    // The left edge of month `index` (0 for January) on the page.
    function slotX(index) {
        return plotLeft + (I18n.arabic ? 11 - index : index) * slot
    }

    implicitHeight: 280

    // Count axis (start side) and percent axis (end side), with their guide lines.
    Repeater {
        model: 3

        Item {
            required property int index

            readonly property real lineY: chart.plotTop + chart.plotHeight * (1 - index / 2)

            Rectangle {
                x: chart.plotLeft
                y: parent.lineY
                width: chart.plotWidth
                height: 1
                color: Theme.cardBorder
            }

            PlainLabel {
                objectName: "countAxisLabel"
                x: I18n.arabic ? chart.width - chart.axisWidth + 6 : 0
                width: chart.axisWidth - 6
                y: parent.lineY - height / 2
                horizontalAlignment: I18n.arabic ? Text.AlignLeft : Text.AlignRight
                text: String(Math.round(chart.ceiling * index / 2))
                color: Theme.secondaryText
                font.pixelSize: 11 * Theme.textScale
            }

            PlainLabel {
                x: I18n.arabic ? 0 : chart.width - chart.axisWidth + 6
                width: chart.axisWidth - 6
                y: parent.lineY - height / 2
                horizontalAlignment: I18n.arabic ? Text.AlignRight : Text.AlignLeft
                text: (50 * index) + "%"
                color: "#8B5CF6"
                font.pixelSize: 11 * Theme.textScale
            }
        }
    }

    Repeater {
        model: chart.months

        // One month: its bars, its name, and its numbers on hover or focus.
        Item {
            id: month

            required property var modelData
            required property int index

            readonly property bool chosen: modelData.month === chart.selectedMonth
            readonly property real barWidth: Math.max(3, chart.slot * 0.2)
            readonly property real gap: Math.max(1, chart.slot * 0.04)

            // The bar `order` (0 at the start side) of this month.
            function barX(order) {
                const first = (width - 3 * barWidth - 2 * gap) / 2
                return first + (I18n.arabic ? 2 - order : order) * (barWidth + gap)
            }
            function barHeight(count) {
                return chart.plotHeight * count / chart.ceiling
            }

            objectName: "chartMonth"
            x: chart.slotX(index)
            y: 0
            width: chart.slot
            height: chart.height
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: details.text
            Keys.onReturnPressed: chart.monthChosen(modelData.month)
            Keys.onEnterPressed: chart.monthChosen(modelData.month)
            Keys.onSpacePressed: chart.monthChosen(modelData.month)

            Rectangle {
                anchors.fill: parent
                anchors.bottomMargin: 4
                radius: 8
                color: month.chosen ? Theme.withAlpha(Theme.primary, 0.10)
                                    : hover.hovered || month.activeFocus ? Theme.withAlpha(Theme.primary, 0.05)
                                                                          : "transparent"
                border.width: month.activeFocus ? 2 : 0
                border.color: Theme.primary
            }

            Rectangle {
                objectName: "newPatientsBar"
                x: month.barX(0)
                width: month.barWidth
                height: month.barHeight(month.modelData.newPatients)
                y: chart.plotTop + chart.plotHeight - height
                color: "#1A73E8"
            }

            Rectangle {
                objectName: "prescriptionsBar"
                x: month.barX(1)
                width: month.barWidth
                height: month.barHeight(month.modelData.prescriptions)
                y: chart.plotTop + chart.plotHeight - height
                color: "#00BFA5"
            }

            // Appointments by outcome, completed at the bottom.
            Column {
                objectName: "appointmentsBar"
                x: month.barX(2)
                width: month.barWidth
                y: chart.plotTop + chart.plotHeight - height

                Repeater {
                    model: [
                        { count: month.modelData.scheduled, colour: "#94A3B8" },
                        { count: month.modelData.noShow, colour: "#F59E0B" },
                        { count: month.modelData.cancelled, colour: "#EF4444" },
                        { count: month.modelData.completed, colour: "#10B981" }
                    ]

                    Rectangle {
                        required property var modelData

                        width: month.barWidth
                        height: month.barHeight(modelData.count)
                        color: modelData.colour
                    }
                }
            }

            PlainLabel {
                objectName: "chartMonthName"
                anchors.horizontalCenter: parent.horizontalCenter
                y: chart.plotTop + chart.plotHeight + 6
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: I18n.pick(month.modelData.nameAr, month.modelData.nameEn)
                color: month.chosen ? Theme.primary : Theme.secondaryText
                font.pixelSize: 11 * Theme.textScale
                font.weight: month.chosen ? 700 : 400
            }

            HoverHandler {
                id: hover
            }

            TapHandler {
                onTapped: chart.monthChosen(month.modelData.month)
            }

            ToolTip {
                id: details

                objectName: "monthDetails"
                visible: hover.hovered || month.activeFocus
                delay: hover.hovered ? 200 : 0
                font.pixelSize: 12 * Theme.textScale
                text: I18n.pick(month.modelData.nameAr, month.modelData.nameEn) + "\n"
                      + I18n.pick("مرضى جدد: ", "New patients: ") + month.modelData.newPatients + "\n"
                      + I18n.pick("الوصفات الطبية: ", "Prescriptions: ") + month.modelData.prescriptions + "\n"
                      + I18n.pick("المواعيد: ", "Appointments: ") + month.modelData.total + "\n"
                      + I18n.pick("مكتملة: ", "Completed: ") + month.modelData.completed + "\n"
                      + I18n.pick("ملغاة: ", "Cancelled: ") + month.modelData.cancelled + "\n"
                      + I18n.pick("لم يحضر: ", "No-show: ") + month.modelData.noShow + "\n"
                      + I18n.pick("مجدولة: ", "Scheduled: ") + month.modelData.scheduled + "\n"
                      + I18n.pick("نسبة الاكتمال: ", "Completion rate: ") + month.modelData.rateText
            }
        }
    }

    // The completion rate, month by month.
    Shape {
        objectName: "rateLine"
        anchors.fill: parent
        antialiasing: true
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeColor: "#8B5CF6"
            strokeWidth: 2.5
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            capStyle: ShapePath.RoundCap

            PathPolyline {
                path: chart.months.map((entry, index) => Qt.point(
                    chart.slotX(index) + chart.slot / 2, chart.plotTop + chart.plotHeight * (1 - entry.rate)))
            }
        }
    }
}
