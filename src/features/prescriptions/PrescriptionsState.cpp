/*
 * Makes the next page state from the present one: lists, loading flag and load error carry over
 * unless given, while a message not given again is gone after the next copy.
 */
#include "features/prescriptions/PrescriptionsState.h"

PrescriptionsState PrescriptionsState::copyWith(Changes changes) const {
    return PrescriptionsState{
        .isLoading = changes.isLoading.value_or(isLoading),
        .prescriptions = changes.prescriptions ? std::move(*changes.prescriptions) : prescriptions,
        .medicines = changes.medicines ? std::move(*changes.medicines) : medicines,
        .errorMessage = std::move(changes.errorMessage),
        .successMessage = std::move(changes.successMessage),
        .loadError = changes.loadError ? std::move(*changes.loadError) : loadError,
    };
}
