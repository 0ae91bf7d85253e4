#pragma once

#include "data/LocalTimestamp.h"
#include "data/Row.h"

#include <optional>

// Reads the fields of one record from a row with the type rules of every record:
// required text must be text, optional text text or none, timestamps parseable.
// A value of another type fails with an AppError that names record and key.
class RowReader {
public:
    RowReader(const Row& row, const char* recordName) : m_row(row), m_recordName(recordName) {}

    QString requiredText(const QString& key) const;
    std::optional<QString> optionalText(const QString& key) const;
    qint64 integerOr(const QString& key, qint64 fallback) const;
    LocalTimestamp timestamp(const QString& key) const;

private:
    // The position of `key`; -1 when absent.
    qsizetype find(const QString& key) const;
    // The text under `key`; null when absent or not text.
    const QString* findText(const QString& key) const;
    [[noreturn]] void fail(const QString& key, const char* expected) const;

    const Row& m_row;
    const char* m_recordName;
    mutable qsizetype m_next = 0; // where the next key probably is
};
