#pragma once

#include <QApplication>

// Renders one page of the real main window offscreen, once its data and entrance
// animations are done, without changing any stored setting.
namespace ScreenshotCommand {

struct Request {
    int pageIndex = 0;
    QString outputFile;
    QString locale; // empty: the stored language
    QString theme;  // empty: the stored theme
};

int run(QApplication& app, const Request& request);

} // namespace ScreenshotCommand
