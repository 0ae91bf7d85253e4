#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// An image file the user chose (the clinic logo, the doctor's signature) as the
// settings page previews it: the path is kept as chosen, so the file may since
// have been moved, deleted or replaced by something that is not an image. It is
// read off the interface thread, since a large photo takes a moment to decode, and
// only from a regular file: a pipe would hold the reading thread, and the program
// with it, for ever.
class ChosenImage : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    // The file to show: empty until it is found to be a readable image.
    Q_PROPERTY(QUrl source READ source NOTIFY statusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum class Status { Empty, Checking, Ready, Missing, Unreadable };
    Q_ENUM(Status)

    explicit ChosenImage(QObject* parent = nullptr);

    // Reads the image at preview size; waits on the file system.
    static Status inspect(const QString& path);

    QString path() const { return m_path; }
    void setPath(const QString& path);
    QUrl source() const { return m_status == Status::Ready ? QUrl::fromLocalFile(m_path) : QUrl(); }
    Status status() const { return m_status; }

signals:
    void pathChanged();
    void statusChanged();

private:
    void setStatus(Status status);
    QCoro::Task<> check(QString path);

    QString m_path;
    Status m_status = Status::Empty;
};
