#pragma once

#include <QException>
#include <QString>

#include <exception>

// A failure that crosses threads, futures and coroutines with the text the user
// should read (for example SQLite's own message).
class AppError : public QException {
public:
    explicit AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    void raise() const override { throw *this; }
    AppError* clone() const override { return new AppError(*this); }
    const char* what() const noexcept override { return m_utf8.constData(); }
    QString message() const { return m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The text users read for a failure: its own message (SQLite's, for instance),
// after `doing` (what was being done, in the interface language) when given.
inline QString failureText(const std::exception& error, const QString& doing = {}) {
    const QString reason = QString::fromUtf8(error.what());
    return doing.isEmpty() ? reason : doing + u' ' + reason;
}
