#pragma once

#include <QApplication>

// Loads the real interface, lets the splash hand over, shows every page once and
// fails on any warning or error on the way.
namespace SelfTest {
int run(QApplication& app);
}
