#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QFileDialog;

// The open-file dialog for one image or one ".json" backup, or the save-file
// dialog for a ".csv" export, titled in the interface language. Qt's widget dialog rather than the Qt Quick one: Qt's
// Arabic catalogue translates the widget dialog (and the platform's own dialog is
// used where there is one), while the Qt Quick dialog keeps English labels in an
// Arabic window. Exactly one of `picked` (with the full path) and `cancelled`
// follows each open(); while FilePickerScript is active no dialog opens and the
// script answers instead.
class FilePicker : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(Kind kind MEMBER m_kind NOTIFY kindChanged)
    // The file name a save dialog offers first.
    Q_PROPERTY(QString suggestedName MEMBER m_suggestedName NOTIFY kindChanged)

public:
    enum class Kind { Image, Json, Csv, Folder };
    Q_ENUM(Kind)

    explicit FilePicker(QObject* parent = nullptr);
    ~FilePicker() override;

    // Images open in the Pictures folder (the home folder when there is none);
    // backups in the clinic's backups folder, made when missing as a backup would;
    // exports in the Documents folder; folders in the home folder.
    static QString startFolder(Kind kind);
    // The filter line as the dialog shows it, "Images (*.png *.jpg ...)" with only
    // the image formats this program can read.
    static QString nameFilter(Kind kind);

    Q_INVOKABLE void open();

signals:
    void picked(const QString& path);
    void cancelled();
    void kindChanged();

private:
    void answer(const QString& path);

    Kind m_kind = Kind::Image;
    QString m_suggestedName;
    QPointer<QFileDialog> m_dialog;
};
