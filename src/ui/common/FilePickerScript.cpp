/*
 * Keeps one script object for the whole process, which C++ reaches through instance() and QML
 * through create(), so both see the same state.
 */
#include "ui/common/FilePickerScript.h"

FilePickerScript& FilePickerScript::instance() {
    static FilePickerScript* script = new FilePickerScript;
    return *script;
}

FilePickerScript* FilePickerScript::create(QQmlEngine*, QJSEngine*) {
    // Stops the QML engine from deleting an object that C++ keeps using.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

// Resets everything even when the value is unchanged, so the chosen path must be set after this
// call.
void FilePickerScript::setActive(bool active) {
    m_active = active;
    m_chosenPath.clear();
    m_openCount = 0;
    m_openedFolder.clear();
    emit changed();
}

void FilePickerScript::setChosenPath(const QString& path) {
    if (path == m_chosenPath)
        return;
    m_chosenPath = path;
    emit changed();
}

void FilePickerScript::noteOpened(const QString& folder) {
    ++m_openCount;
    m_openedFolder = folder;
    emit changed();
}
