list(APPEND LAYER_SOURCES
  data/StoredRows.h data/StoredRows.cpp
  data/Row.h data/Row.cpp
  data/Records.h data/Records.cpp
  data/RowReader.h data/RowReader.cpp
  data/LocalTimestamp.h data/LocalTimestamp.cpp
  data/Clock.h data/Clock.cpp
  data/BackupRotation.h data/BackupRotation.cpp
  data/RecordId.h data/RecordId.cpp
  data/JsonTextWriter.h data/JsonTextWriter.cpp
  data/JsonChecker.h data/JsonChecker.cpp
  data/TextFileReader.h data/TextFileReader.cpp
  data/Medication.h data/Medication.cpp
  data/PatientAge.h data/PatientAge.cpp
  data/Patient.h data/Patient.cpp
  data/Appointment.h data/Appointment.cpp
  data/Prescription.h data/Prescription.cpp
  data/DocumentsFolder.h data/DocumentsFolder.cpp
  data/ListWindow.h
  data/RowStatements.h data/RowStatements.cpp
  data/TableInserter.h data/TableInserter.cpp
  data/DatabaseSchema.h data/DatabaseSchema.cpp
  data/DatabaseService.h data/DatabaseService.cpp
  data/DatabaseCall.h data/DatabaseCall.cpp
  data/PatientSearch.h data/PatientSearch.cpp
  data/PatientChoice.h
  data/PatientRepository.h data/PatientRepository.cpp
  data/AppointmentRepository.h data/AppointmentRepository.cpp
  data/PrescriptionRepository.h data/PrescriptionRepository.cpp
  data/DashboardCounts.h data/MonthlyReport.h data/MonthlyReport.cpp data/YearReport.h data/YearReport.cpp
  data/StatisticsRepository.h data/StatisticsRepository.cpp
  data/BackupDocument.h data/BackupDocument.cpp
  data/BackupFile.h data/BackupFile.cpp
  data/BackupSettings.h
  data/BackupService.h data/BackupService.cpp)
