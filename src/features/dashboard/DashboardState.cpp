/*
 * Builds the next state from a set of changes. The current state stays as it is, and lists given
 * in the changes are moved into the new one, not copied.
 */
#include "features/dashboard/DashboardState.h"

DashboardState DashboardState::copyWith(Changes changes) const {
    return DashboardState{
        .isLoading = changes.isLoading.value_or(isLoading),
        .counts = changes.counts.value_or(counts),
        .recentPatients = changes.recentPatients ? std::move(*changes.recentPatients) : recentPatients,
        .todayAppointmentList =
            changes.todayAppointmentList ? std::move(*changes.todayAppointmentList) : todayAppointmentList,
        .errorMessage = std::move(changes.errorMessage),
        .successMessage = std::move(changes.successMessage),
    };
}
