#pragma once

#include <QtGlobal>

// A stretch of a list as its page shows it: `limit` records from the `offset`th on; a
// negative limit reads to the end. A page reads only the stretches on screen, so its
// cost does not grow with the clinic's records.
struct ListWindow {
    qsizetype offset = 0;
    qsizetype limit = -1;

    bool operator==(const ListWindow&) const = default;
};
