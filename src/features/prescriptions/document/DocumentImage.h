#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The clinic logo or the doctor's signature as the printed prescription and the
// settings preview read it: from a regular file only (a pipe would block the read
// and a device never end it), turned upright, and decoded no larger than the box it
// fills, so that a 50-megapixel photo costs what a small picture costs.
class DocumentImage {
public:
    // The image no larger than `most` (proportions kept); a null image when `path`
    // is empty or names nothing. Throws AppError with the reason (not a regular
    // file, not a decodable image); waits on the file system.
    static QImage read(const QString& path, const QSize& most);
};
