// The gradient switch is the caption of the toggle button; the builders go one code per
// character exactly when it reads "Gradients are ON".
#pragma once

#include "markup/WindowBuilders.h"

#include <QString>

#include <string>

namespace mainwindow {

inline const QString kGradientsOff =
    QString::fromStdU16String(std::u16string(markup::kGradientsOff));
inline const QString kGradientsOn = QString::fromStdU16String(std::u16string(markup::kGradientsOn));

// The caption after one click: ON from exactly "Gradients are OFF", OFF from anything else.
inline QString toggledGradientCaption(const QString& caption) {
    return caption == kGradientsOff ? kGradientsOn : kGradientsOff;
}

}  // namespace mainwindow
