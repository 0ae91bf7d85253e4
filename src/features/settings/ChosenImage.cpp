#include "features/settings/ChosenImage.h"

#include "core/AppError.h"
#include "core/WhileAlive.h"
#include "features/prescriptions/document/DocumentImage.h"

#include <QCoroFuture>
#include <QtConcurrent>

namespace {

// Larger than any preview; a photo is decoded at this size, not at its own.
constexpr int kLargestSide = 512;

} // namespace

ChosenImage::ChosenImage(QObject* parent) : QObject(parent) {}

ChosenImage::Status ChosenImage::inspect(const QString& path) {
    if (path.isEmpty())
        return Status::Empty;
    // Read as the printed prescription reads it, so that a preview means it prints.
    try {
        return DocumentImage::read(path, QSize(kLargestSide, kLargestSide)).isNull() ? Status::Missing : Status::Ready;
    } catch (const AppError&) {
        return Status::Unreadable;
    }
}

void ChosenImage::setPath(const QString& path) {
    if (path == m_path)
        return;
    m_path = path;
    // Before the new path is announced: its source stays empty until it is checked.
    setStatus(path.isEmpty() ? Status::Empty : Status::Checking);
    emit pathChanged();
    if (!path.isEmpty())
        check(path);
}

void ChosenImage::setStatus(Status status) {
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

QCoro::Task<> ChosenImage::check(QString path) {
    const std::optional<Status> status = co_await whileAlive(this, QtConcurrent::run(&ChosenImage::inspect, path));
    // A newer choice has its own check running.
    if (status && path == m_path)
        setStatus(*status);
}
