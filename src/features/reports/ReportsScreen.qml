import QtQuick
import Tessaloran.Features
import QtQuick.Controls
import QtQuick.Layouts

// Page 5, the monthly report: a month and a year selector, the six counts of the
// month and the completion and no-show rates of its appointments. Several texts are Arabic in
// both interface languages (the month names, the tile labels, the rate card and the
// empty panel). It owns the page's ReportsController, which reads the month again
// whenever a record changes.
ScreenPage {
    id: screen

    controller: ReportsController {
        id: reports
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            ColumnLayout {
                spacing: 4

                PageTitle {
                    text: I18n.pick("التقارير", "Reports")
                }

                PlainLabel {
                    text: I18n.pick("إحصائيات وتحليلات العيادة", "Clinic statistics & analytics")
                    color: Theme.secondaryText
                    font.pixelSize: 14 * Theme.textScale
                }
            }

            Item { Layout.fillWidth: true }

            ReportScopeButton {
                objectName: "exportButton"
                iconName: "download"
                text: I18n.pick("تصدير", "Export")
                enabled: reports.hasReport && !reports.isLoading
                month: reports.period
                year: reports.selectedYear
                onChosen: wholeYear => {
                    exportPicker.wholeYear = wholeYear
                    exportPicker.suggestedName = reports.exportName(wholeYear)
                    exportPicker.open()
                }

                FilePicker {
                    id: exportPicker

                    property bool wholeYear

                    kind: FilePicker.Csv
                    onPicked: path => reports.exportCsv(path, wholeYear)
                }
            }

            ReportScopeButton {
                objectName: "printButton"
                iconName: "print"
                text: I18n.pick("طباعة", "Print")
                enabled: reports.hasReport && !reports.isLoading
                month: reports.period
                year: reports.selectedYear
                onChosen: wholeYear => reports.print(wholeYear)
            }

            ReportSelector {
                objectName: "monthSelector"
                label: I18n.pick("الشهر", "Month")
                Layout.preferredWidth: 150
                model: reports.monthNames
                currentIndex: reports.selectedMonth - 1
                onActivated: index => reports.chooseMonth(index + 1)
            }

            ReportSelector {
                objectName: "yearSelector"
                label: I18n.pick("السنة", "Year")
                Layout.preferredWidth: 110
                model: reports.years
                currentIndex: reports.years.indexOf(reports.selectedYear)
                onActivated: index => reports.chooseYear(reports.years[index])
            }
        }

        Item {
            Layout.topMargin: 24
            Layout.fillWidth: true
            Layout.fillHeight: true

            Spinner {
                objectName: "loadingIndicator"
                anchors.centerIn: parent
                visible: reports.isLoading
            }

            // A month that could not be read shows why, never another month's figures
            // (they are cleared) or none; choosing a month reads again.
            LoadErrorPanel {
                objectName: "loadErrorPanel"
                anchors.fill: parent
                visible: !reports.isLoading && reports.loadError !== ""
                error: reports.loadError
                onBackupRequested: screen.backupRequested()
            }

            EmptyStatePanel {
                objectName: "emptyPanel"
                anchors.fill: parent
                visible: !reports.isLoading && reports.loadError === "" && !reports.hasReport
                icon: "bar_chart"
                title: "لا توجد بيانات"
                message: "ستظهر التقارير بمجرد توفر البيانات."
            }

            Flickable {
                id: scroller

                objectName: "reportView"
                anchors.fill: parent
                visible: !reports.isLoading && reports.loadError === "" && reports.hasReport
                contentHeight: reportColumn.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: reportColumn

                    width: scroller.width
                    spacing: 32

                    // The month the figures belong to, whatever the selectors say meanwhile.
                    PlainLabel {
                        objectName: "reportPeriod"
                        Layout.fillWidth: true
                        Layout.bottomMargin: -16
                        text: reports.period
                        color: Theme.mainText
                        font.pixelSize: 18 * Theme.textScale
                        font.weight: 700
                    }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 16

                        // A fresh set each time the report is shown, so the tiles come in again.
                        Repeater {
                            model: scroller.visible ? tiles : []

                            ReportTile {
                                required property var modelData
                                required property int index

                                objectName: "reportTile"
                                width: 200
                                label: modelData.label
                                iconName: modelData.icon
                                accent: modelData.accent
                                value: reports.counts[index]
                            }
                        }
                    }

                    SectionCard {
                        objectName: "yearChartCard"
                        Layout.fillWidth: true
                        title: I18n.pick("السنة شهرًا بشهر ", "The year month by month ") + reports.selectedYear

                        ReportChart {
                            objectName: "yearChart"
                            Layout.fillWidth: true
                            months: reports.chartMonths
                            ceiling: reports.chartTop
                            selectedMonth: reports.selectedMonth
                            onMonthChosen: month => reports.chooseMonth(month)
                        }

                        ChartLegend {
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                        }
                    }

                    // The shares of the month's appointments, side by side.
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 16

                        RateCard {
                            objectName: "completionCard"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            title: "نسبة اكتمال المواعيد"
                            rate: reports.completionRate
                            part: reports.completedAppointments
                            total: reports.totalAppointments
                            fraction: reports.completedFraction
                            accent: Theme.success
                        }

                        RateCard {
                            objectName: "noShowCard"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            // Fixed in Arabic, as the completion card beside it.
                            title: "نسبة عدم الحضور"
                            rate: reports.noShowRate
                            part: reports.noShowAppointments
                            total: reports.totalAppointments
                            fraction: reports.noShowFraction
                            accent: "#F59E0B"
                        }
                    }
                }
            }
        }
    }

    // The six tiles, their labels fixed in Arabic as the page's first five always were,
    // with their icons and colours.
    readonly property var tiles: [
        { label: "مرضى جدد", icon: "person_add", accent: "#1A73E8" },
        { label: "الوصفات الطبية", icon: "receipt_long", accent: "#00BFA5" },
        { label: "إجمالي المواعيد", icon: "calendar_month", accent: "#3B82F6" },
        { label: "مكتملة", icon: "check_circle", accent: "#10B981" },
        { label: "ملغاة", icon: "cancel", accent: "#EF4444" },
        { label: "لم يحضر", icon: "person_off", accent: "#F59E0B" }
    ]
}
