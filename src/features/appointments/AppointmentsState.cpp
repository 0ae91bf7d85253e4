/*
 * Makes a new page state from an existing one and a set of changes, leaving the existing one
 * untouched.
 */
#include "features/appointments/AppointmentsState.h"

AppointmentsState AppointmentsState::copyWith(Changes changes) const {
    return AppointmentsState{
        .isLoading = changes.isLoading.value_or(isLoading),
        .appointments = changes.appointments ? std::move(*changes.appointments) : appointments,
        .selectedDate = changes.selectedDate ? std::move(*changes.selectedDate) : selectedDate,
        .errorMessage = std::move(changes.errorMessage),
        .successMessage = std::move(changes.successMessage),
    };
}
