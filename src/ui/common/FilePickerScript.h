#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

// The seam behind every FilePicker. Normally a picker opens the system's file
// dialog; while scripted (tests), a picker opens nothing and answers with
// `chosenPath` instead, an empty path meaning that the user cancelled.
class FilePickerScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed)
    Q_PROPERTY(QString chosenPath READ chosenPath WRITE setChosenPath NOTIFY changed)
    // How many times a picker was opened since the script was switched on or off.
    Q_PROPERTY(int openCount READ openCount NOTIFY changed)

public:
    static FilePickerScript& instance();
    static FilePickerScript* create(QQmlEngine*, QJSEngine*);

    bool active() const { return m_active; }
    void setActive(bool active);
    QString chosenPath() const { return m_chosenPath; }
    void setChosenPath(const QString& path);
    int openCount() const { return m_openCount; }

    // A picker about to answer from the script counts itself here.
    Q_INVOKABLE void noteOpened();

    // The full path of a file chosen in the dialog, in the platform's own form.
    Q_INVOKABLE static QString localPath(const QUrl& url);

signals:
    void changed();

private:
    FilePickerScript() = default;

    bool m_active = false;
    QString m_chosenPath;
    int m_openCount = 0;
};
