#pragma once

#include "data/MonthlyReport.h"

#include <QString>

#include <optional>

// What the reports page shows: the selected month, its report once one has been
// read (the last one read stays while another loads or when a load fails), whether
// a load is running, and the two one-shot messages.
struct ReportsState {
    // The fields a change names; every other field keeps its value, except the two
    // messages, which become none unless given.
    struct Changes {
        std::optional<int> selectedYear = std::nullopt;
        std::optional<int> selectedMonth = std::nullopt;
        std::optional<std::optional<MonthlyReport>> report = std::nullopt;
        std::optional<bool> isLoading = std::nullopt;
        std::optional<QString> errorMessage = std::nullopt;
        std::optional<QString> successMessage = std::nullopt;
    };

    int selectedYear = 0;
    int selectedMonth = 1; // 1 to 12
    std::optional<MonthlyReport> report;
    bool isLoading = true;
    std::optional<QString> errorMessage;
    std::optional<QString> successMessage;

    ReportsState copyWith(Changes changes) const;

    bool operator==(const ReportsState&) const = default;
};
