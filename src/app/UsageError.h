#pragma once

#include <QDate>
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

    // The day `given` names as yyyy-MM-dd; throws wrongValue for anything else. Stored
    // days are "yyyy-MM-dd" exactly: another spelling of a day would find nothing.
    static QDate dayOf(const QString& option, const QString& given) {
        const QDate day = QDate::fromString(given, QStringLiteral("yyyy-MM-dd"));
        if (!day.isValid() || day.toString(QStringLiteral("yyyy-MM-dd")) != given)
            throw wrongValue(option, QStringLiteral("a day as yyyy-MM-dd, for example 2025-03-10"), given);
        return day;
    }

    QString text() const { return m_text; }

private:
    QString m_text;
};
