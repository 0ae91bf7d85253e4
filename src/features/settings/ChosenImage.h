#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// An image file the user chose (the clinic logo, the doctor's signature) as the
// settings page previews it: the path is kept as chosen, so the file may since
// have been moved, deleted or replaced by something that is not an image. It is
// read off the interface thread, since a large photo takes a moment to decode.
class ChosenImage : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY pathChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum class Status { Empty, Checking, Ready, Missing, Unreadable };
    Q_ENUM(Status)

    explicit ChosenImage(QObject* parent = nullptr);

    // Reads the whole image; waits on the file system.
    static Status inspect(const QString& path);

    QString path() const { return m_path; }
    void setPath(const QString& path);
    QUrl source() const { return QUrl::fromLocalFile(m_path); }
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
