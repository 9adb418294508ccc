// A colour editor's own controls, found by the names a container's stored description uses. The
// read-outs share their names with the main window's Text1..3, so they are looked up inside the
// editor only.
#pragma once

#include "editor/ColorControl.h"
#include "toolkit/PictureBox.h"
#include "toolkit/ScrollBar.h"
#include "toolkit/TextBox.h"

#include <QList>

namespace test_support {

struct EditorParts {
    explicit EditorParts(editor::ColorControl* control)
        : control(control),
          Red(part<tk::ScrollBar>("Red")),
          green(part<tk::ScrollBar>("green")),
          blue(part<tk::ScrollBar>("blue")),
          Text1(part<tk::TextBox>("Text1")),
          Text2(part<tk::TextBox>("Text2")),
          Text3(part<tk::TextBox>("Text3")),
          Color(part<tk::PictureBox>("Color")) {}

    template <typename T>
    T* part(const char* name) const {
        return control != nullptr ? control->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    bool complete() const { return Red && green && blue && Text1 && Text2 && Text3 && Color; }
    // In the editor's own focus order.
    QList<QWidget*> tabStops() const { return {Color, green, blue, Red, Text1, Text2, Text3}; }

    editor::ColorControl* control;
    tk::ScrollBar* Red;
    tk::ScrollBar* green;
    tk::ScrollBar* blue;
    tk::TextBox* Text1;
    tk::TextBox* Text2;
    tk::TextBox* Text3;
    tk::PictureBox* Color;
};

}  // namespace test_support
