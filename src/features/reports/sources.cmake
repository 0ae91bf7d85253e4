list(APPEND LAYER_SOURCES
  features/reports/ReportsController.h features/reports/ReportsController.cpp)
list(APPEND LAYER_QML_FILES
  features/reports/ReportsScreen.qml
  features/reports/ReportTile.qml
  features/reports/ReportSelector.qml)
