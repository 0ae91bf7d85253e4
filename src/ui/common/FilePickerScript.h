#pragma once

#include <QObject>
#include <QQmlEngine>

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
    // The folder the last of them would have shown first.
    Q_PROPERTY(QString openedFolder READ openedFolder NOTIFY changed)

public:
    static FilePickerScript& instance();
    static FilePickerScript* create(QQmlEngine*, QJSEngine*);

    bool active() const { return m_active; }
    void setActive(bool active);
    QString chosenPath() const { return m_chosenPath; }
    void setChosenPath(const QString& path);
    int openCount() const { return m_openCount; }
    QString openedFolder() const { return m_openedFolder; }

    // A picker about to answer from the script counts itself here, with the folder
    // its dialog would have opened in.
    void noteOpened(const QString& folder);

signals:
    void changed();

private:
    FilePickerScript() = default;

    bool m_active = false;
    QString m_chosenPath;
    int m_openCount = 0;
    QString m_openedFolder;
};
