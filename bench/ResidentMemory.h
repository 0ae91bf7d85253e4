#pragma once

#include <QtGlobal>

// The resident set of this process now, in KiB; -1 where it cannot be read (Linux
// only).
qint64 residentKib();
