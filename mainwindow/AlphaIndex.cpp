/*
 * Raises a position below 1 to 1 and passes others unchanged.
 */
#include "mainwindow/AlphaIndex.h"

namespace mainwindow {

std::int16_t alphaIndexForPosition(std::int16_t position) {
    return position < 1 ? std::int16_t{1} : position;
}

}  // namespace mainwindow
