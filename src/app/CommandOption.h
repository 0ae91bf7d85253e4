#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

#include <functional>

// One option of the command line: how it is written, what --help says of it, the
// application object it runs on and what it does.
struct CommandOption {
    // The application object a command needs. Every command runs without a display
    // (Qt's "offscreen" platform unless QT_QPA_PLATFORM names another); only the
    // window, which no option asks for, shows on the screen.
    enum class Application {
        Core,    // QCoreApplication: the records and the settings only
        Gui,     // QGuiApplication: fonts and painting
        Widgets, // QApplication: Qt Quick and Qt's widget dialogs
    };

    // What the command line hands the command it chose.
    struct Input {
        QCoreApplication& app;                  // of the kind the option asked for
        QString value = {};                     // the option's value; empty for a switch
        QString output = {};                    // the output file, for an option that writes one
        QMap<QString, QString> companions = {}; // values of the options that go with it, by name
    };

    QString name = {};      // "report", written --report
    QString valueName = {}; // "yyyy-MM"; empty for a switch
    QString help = {};
    Application application = Application::Core;
    // Runs the command and gives the exit code: 0 done, 1 failed. Throws UsageError
    // for a value in the wrong form. Empty for an option that only goes with another.
    std::function<int(const Input&)> run = {};
    QString companionOf = {};   // the option this one goes with ("screenshot" for --locale)
    QString outputName = {};    // "FILE.png": the one output file the command writes
    QString outputExample = {}; // "shot.png", for the message when it is missing
};
