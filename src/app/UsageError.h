#pragma once

#include <QString>

// Arguments the program cannot act on, thrown before any work is done; the command
// line prints the text and "; see --help." on standard error and exits with 2. Not a
// std::exception, so that no command's failure handler takes it for a failure (1).
class UsageError {
public:
    explicit UsageError(QString text) : m_text(std::move(text)) {}

    // For example: --report needs a month as yyyy-MM, for example 2025-03: "2025-3" is not one.
    static UsageError wrongValue(const QString& option, const QString& expected, const QString& given) {
        return UsageError(QStringLiteral("--%1 needs %2: \"%3\" is not one").arg(option, expected, given));
    }

    QString text() const { return m_text; }

private:
    QString m_text;
};
