#pragma once

#include "settings/PreferenceStore.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <memory>

// The start-up steps in their fixed order: services, then the window options,
// then the root of the interface.
namespace StartUp {

struct RootOptions {
    bool skipSplash = false; // headless modes start on the main shell
    int initialPage = 0;
};

// SQLite layer, date data, fonts and the preference store. Throws AppError on failure.
void prepareServices(std::unique_ptr<PreferenceStore> store);

// Makes the embedded "Tessaloran" module importable from any QML file.
void addModuleImportPath(QQmlEngine& engine);

// Loads the root QML (hidden) and returns its window. Throws AppError on failure.
QQuickWindow* loadRoot(QQmlApplicationEngine& engine, const RootOptions& options);

// Restored size 1280 x 800, centred on the display under the pointer, title.
void applyWindowOptions(QQuickWindow* window);

// Shown as the active window, focused, then maximised.
void showWindow(QQuickWindow* window);

// Every step for the user's window, on the user's settings file, then the day's
// automatic backup in the background. Throws AppError on failure.
// Settings that could not be read were set aside: said on standard error and in an amber bar.
QQuickWindow* openMainWindow(QQmlApplicationEngine& engine);

// In English, that the settings file could not be read and where it was moved; empty
// when the stored settings were read.
QString setAsideSettingsNotice();

} // namespace StartUp
