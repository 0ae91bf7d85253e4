#pragma once

#include "app/CommandOption.h"

#include <QList>

// Every option of the one executable, in the order --help lists them; the parser
// and --help are both built from it.
namespace CommandTable {

const QList<CommandOption>& options();

// What runs when no option asks for anything: the application window.
const CommandOption& window();

} // namespace CommandTable
