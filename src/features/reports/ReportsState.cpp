/*
 * Derives the next page state from the present one and a set of changes.
 */
#include "features/reports/ReportsState.h"

ReportsState ReportsState::copyWith(Changes changes) const {
    return ReportsState{
        .selectedYear = changes.selectedYear.value_or(selectedYear),
        .selectedMonth = changes.selectedMonth.value_or(selectedMonth),
        .report = changes.report ? *changes.report : report,
        .isLoading = changes.isLoading.value_or(isLoading),
        .errorMessage = std::move(changes.errorMessage),
        .successMessage = std::move(changes.successMessage),
    };
}
