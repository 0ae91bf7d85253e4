#pragma once

#include "core/AppError.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QString>

#include <exception>
#include <optional>

// How every editor of a record form ends a write: the success on the window's message
// bar, or the failure handed back to the form, which shows it where the user typed.
namespace EditorWrite {

void tellSuccess(const QString& text);

// None once `writing` has stored; otherwise `failurePrefix` and the reason.
template <typename Result>
QCoro::Task<std::optional<QString>> run(QFuture<Result> writing, QString successText, QString failurePrefix) {
    try {
        co_await writing;
    } catch (const std::exception& error) {
        co_return failurePrefix + failureText(error);
    }
    tellSuccess(successText);
    co_return std::nullopt;
}

} // namespace EditorWrite
