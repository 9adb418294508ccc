// The window system arguments the window program starts Qt with. On Windows Qt draws text through
// GDI unless told otherwise, and GDI cuts off the accents above capital letters of the bundled
// DejaVu Sans at 96 dpi (Ü drawn as U, seen under Wine; at 144 dpi and with FreeType they are
// whole): the program asks for Qt's FreeType font engine, which draws the font as on Linux, unless
// the user chose the platform's options, on the command line or in QT_QPA_PLATFORM.
#pragma once

#include <string>
#include <vector>

namespace app {

// `arguments` as the program was started with them, its name first; `platformFromEnvironment`
// tells whether QT_QPA_PLATFORM is set. Returns the arguments to give Qt.
std::vector<std::string> withFreeTypeOnWindows(std::vector<std::string> arguments,
                                               bool platformFromEnvironment);

}  // namespace app
