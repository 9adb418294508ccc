// The gradient switch is the caption of the toggle button; the builders go one code per
// character exactly when it reads "Gradients are ON".
#pragma once

#include <QString>

namespace mainwindow {

inline const QString kGradientsOff = QStringLiteral("Gradients are OFF");
inline const QString kGradientsOn = QStringLiteral("Gradients are ON");

// The caption after one click: ON from exactly "Gradients are OFF", OFF from anything else.
inline QString toggledGradientCaption(const QString& caption) {
    return caption == kGradientsOff ? kGradientsOn : kGradientsOff;
}

}  // namespace mainwindow
