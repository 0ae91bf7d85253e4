list(APPEND CORE_SOURCES
  features/prescriptions/Medicine.h features/prescriptions/Medicine.cpp
  features/prescriptions/MedicineCatalog.h features/prescriptions/MedicineCatalog.cpp)
