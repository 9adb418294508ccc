// The gradient switch is the caption of the toggle button; the builders go one code per
// character exactly when it reads "Gradients are ON". In another language the button shows the
// translated captions and the builders are handed the English one it stands for.
#pragma once

#include "mainwindow/core/WindowBuilders.h"

#include <QCoreApplication>
#include <QString>

#include <string>

namespace mainwindow {

inline const QString kGradientsOff = QString::fromStdU16String(std::u16string(core::kGradientsOff));
inline const QString kGradientsOn = QString::fromStdU16String(std::u16string(core::kGradientsOn));

// The captions as the window shows them in the language in use.
inline QString shownGradientsOff() {
    return QCoreApplication::translate("mainwindow::COlorMain", "Gradients are OFF");
}
inline QString shownGradientsOn() {
    return QCoreApplication::translate("mainwindow::COlorMain", "Gradients are ON");
}

// The caption after one click: ON from exactly the shown OFF caption, OFF from anything else.
inline QString toggledGradientCaption(const QString& caption) {
    return caption == shownGradientsOff() ? shownGradientsOn() : shownGradientsOff();
}

// The caption the builders read: the English one a shown translation stands for, any other
// caption as it is.
inline QString builderGradientCaption(const QString& caption) {
    if (caption == shownGradientsOn()) {
        return kGradientsOn;
    }
    if (caption == shownGradientsOff()) {
        return kGradientsOff;
    }
    return caption;
}

}  // namespace mainwindow
