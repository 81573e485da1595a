// The program's two windows, created in start-up order and wired to each
// other; both live as long as the program.
#pragma once

#include "InitialValuesWindow.h"
#include "MainWindow.h"

struct Laboratory {
    Laboratory();

    // Created first, it is the application's main window: closing it ends the program.
    MainWindow mainWindow;
    InitialValuesWindow initialValuesWindow;
};
