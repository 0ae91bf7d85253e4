list(APPEND LAYER_SOURCES
  features/reports/ReportsController.h features/reports/ReportsController.cpp
  features/reports/ReportLabels.h features/reports/ReportLabels.cpp
  features/reports/ReportCsv.h features/reports/ReportCsv.cpp
  features/reports/ReportDocument.h features/reports/ReportDocument.cpp
  features/reports/ReportPdfService.h features/reports/ReportPdfService.cpp)
list(APPEND LAYER_QML_FILES
  features/reports/ReportsScreen.qml
  features/reports/ReportTile.qml
  features/reports/ReportSelector.qml
  features/reports/RateCard.qml
  features/reports/ReportScopeButton.qml
  features/reports/ReportChart.qml
  features/reports/ChartLegend.qml)
