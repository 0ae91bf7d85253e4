# What every layer uses; depends on nothing of the program.
list(APPEND LAYER_SOURCES core/AppError.h core/BlockingWait.h core/WhileAlive.h)
