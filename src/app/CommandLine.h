#pragma once

#include <QApplication>

// The one executable's modes: the window, and the headless operations for scripts
// and for testing the real program from outside.
namespace CommandLine {

// Any option makes the run headless (no display needed); call before the
// application object exists.
void prepareEnvironment(int argc, char** argv);

// Parses the arguments and runs the chosen mode; returns the process exit code.
int run(QApplication& app);

} // namespace CommandLine
