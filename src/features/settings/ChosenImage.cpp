#include "features/settings/ChosenImage.h"

#include <QCoroFuture>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QtConcurrent>

namespace {

// Larger than any preview; a photo is decoded at this size, not at its own.
constexpr int kLargestSide = 512;

} // namespace

ChosenImage::ChosenImage(QObject* parent) : QObject(parent) {}

ChosenImage::Status ChosenImage::inspect(const QString& path) {
    if (path.isEmpty())
        return Status::Empty;
    if (!QFileInfo::exists(path))
        return Status::Missing;
    // By content, not by name: a PNG saved as ".jpg" is still an image.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kLargestSide || size.height() > kLargestSide))
        reader.setScaledSize(size.scaled(kLargestSide, kLargestSide, Qt::KeepAspectRatio));
    return reader.read().isNull() ? Status::Unreadable : Status::Ready;
}

void ChosenImage::setPath(const QString& path) {
    if (path == m_path)
        return;
    m_path = path;
    emit pathChanged();
    if (path.isEmpty()) {
        setStatus(Status::Empty);
        return;
    }
    setStatus(Status::Checking);
    check(path);
}

void ChosenImage::setStatus(Status status) {
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

QCoro::Task<> ChosenImage::check(QString path) {
    const QPointer<ChosenImage> alive(this);
    const Status status = co_await QtConcurrent::run(&ChosenImage::inspect, path);
    // A newer choice has its own check running.
    if (alive && path == m_path)
        setStatus(status);
}
