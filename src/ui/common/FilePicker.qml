import QtQuick
import Tessaloran
import QtQuick.Dialogs

// The system's open-file dialog for one image or one ".json" file. Exactly one of
// `picked` (with the full path) and `cancelled` follows each open(). While
// FilePickerScript is active the dialog stays closed and the script answers.
Item {
    id: picker

    enum Kind { Image, Json }

    property int kind: FilePicker.Image

    signal picked(string path)
    signal cancelled

    function open() {
        if (!FilePickerScript.active) {
            dialog.open()
            return
        }
        FilePickerScript.noteOpened()
        scriptedAnswer.start()
    }

    function answer(path) {
        if (path === "")
            cancelled()
        else
            picked(path)
    }

    // The script answers after open() returns, as the dialog would.
    Timer {
        id: scriptedAnswer

        interval: 0
        onTriggered: picker.answer(FilePickerScript.chosenPath)
    }

    FileDialog {
        id: dialog

        fileMode: FileDialog.OpenFile
        title: picker.kind === FilePicker.Json ? I18n.pick("اختر ملف النسخة الاحتياطية", "Choose a backup file")
                                               : I18n.pick("اختر صورة", "Choose an image")
        nameFilters: picker.kind === FilePicker.Json
                     ? ["JSON (*.json)"]
                     : [I18n.pick("الصور", "Images") + " (*.png *.jpg *.jpeg *.gif *.bmp *.webp)"]
        onAccepted: picker.answer(FilePickerScript.localPath(selectedFile))
        onRejected: picker.cancelled()
    }
}
