#include "features/prescriptions/document/DocumentImage.h"

#include "core/AppError.h"

#include <QFileInfo>
#include <QImageReader>

QImage DocumentImage::read(const QString& path, const QSize& most) {
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    if (!file.isFile())
        throw AppError(QStringLiteral("it is not a regular file"));
    // By content, not by name: a PNG saved as ".jpg" is still an image.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        // The box as the stored pixels lie, before they are turned upright.
        const QSize box =
            reader.transformation() & QImageIOHandler::TransformationRotate90 ? most.transposed() : most;
        if (stored.width() > box.width() || stored.height() > box.height()) {
            const QSize scaled = stored.scaled(box, Qt::KeepAspectRatio);
            reader.setScaledSize(QSize(qMax(scaled.width(), 1), qMax(scaled.height(), 1)));
        }
    }
    const QImage image = reader.read();
    if (image.isNull())
        throw AppError(reader.errorString());
    return image;
}
