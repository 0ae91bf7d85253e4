#pragma once

#include <QString>

// A random version-4 UUID in canonical lower-case form, from the system's
// cryptographically secure source: the id of every new record.
QString newRecordId();
