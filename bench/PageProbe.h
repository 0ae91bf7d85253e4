#pragma once

#include "shell/Pages.h"

#include "StallMeter.h"

#include <QCoroTask>
#include <QQuickWindow>
#include <QString>

#include <functional>
#include <string>

// A list page of the program shown offscreen on a clinic, in a child process of the
// benchmark so that each has a memory of its own: its resident memory once its list
// has been scrolled to the end in big jumps and back, above the same page on an empty
// clinic (target 20 MiB), and the longest time the interface thread does not get to
// a 4 ms timer while it scrolls (target one frame, 16 ms, of its CPU time).
class PageProbe {
public:
    // A step after the walk with its own longest pause; -1 when it could not run.
    using Step = std::function<QCoro::Task<StallMeter::Pause>(QQuickWindow*)>;

    PageProbe(Pages::Page page, QString listName, std::string noun);

    // Whether this process was started as a page's child (then runChild).
    static bool isChild(int argc, char** argv);
    // The child: shows the page on the clinic in TESSALORAN_DOCUMENTS_DIR, walks its
    // list, then takes `step` (none when empty) and prints what it measured.
    int runChild(const Step& step = {}) const;
    // Measures the page on an empty clinic and on the data set, prints and notes the
    // figures (`stepName` says what the step is); true when the targets are met.
    bool report(const std::string& stepName = {}) const;

private:
    struct Figures {
        qint64 kib = -1;
        int rows = -1;
        StallMeter::Pause scrollStall;
        StallMeter::Pause stepStall;
    };
    QCoro::Task<Figures> measure(QQuickWindow* window, Step step) const;
    Figures figuresOf(const QString& documents) const;

    Pages::Page m_page;
    QString m_listName;
    std::string m_noun;
};
