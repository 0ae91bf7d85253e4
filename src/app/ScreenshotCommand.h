#pragma once

#include "shell/Pages.h"

#include <QApplication>

// Renders one page of the real main window offscreen, once its data and entrance
// animations are done, without changing any stored setting.
namespace ScreenshotCommand {

struct Request {
    Pages::Page page = Pages::Dashboard;
    QString outputFile;
    QString locale; // empty: the stored language
    QString theme;  // empty: the stored theme
};

// The request for the page named `page` (see Pages::names). Throws UsageError for an
// unknown page, a locale other than ar and en, or a theme other than light and dark.
Request request(const QString& page, const QString& outputFile, const QString& locale, const QString& theme);

int run(QApplication& app, const Request& request);

} // namespace ScreenshotCommand
