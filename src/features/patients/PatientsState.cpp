/*
 * Builds the next state from the current one and the named changes, leaving the current one as it
 * is.
 */
#include "features/patients/PatientsState.h"

PatientsState PatientsState::copyWith(Changes changes) const {
    // Only none means keep: an empty list given here replaces the patients. The messages have no
    // fallback, so an earlier one drops out.
    return PatientsState{
        .isLoading = changes.isLoading.value_or(isLoading),
        .patients = changes.patients ? std::move(*changes.patients) : patients,
        .searchQuery = changes.searchQuery ? std::move(*changes.searchQuery) : searchQuery,
        .errorMessage = std::move(changes.errorMessage),
        .successMessage = std::move(changes.successMessage),
        .loadError = changes.loadError ? std::move(*changes.loadError) : loadError,
    };
}
