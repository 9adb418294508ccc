// The window's Map Strings: F4 and the output box's menu open it. It takes the output box's text
// for Put Back, sends an entry's text to the input box (as one edit of the box, which its own undo
// takes back) or through the Gradient Designer, and colours entries with the designer's gradient.
// Closing the main window with map changes unsaved asks first.
#include "mainwindow/COlorMain.h"

#include "mainwindow/GradientDesigner.h"
#include "mainwindow/MapStringsWindow.h"
#include "toolkit/TextBox.h"

#include <QAction>
#include <QCloseEvent>

namespace mainwindow {

void COlorMain::connectMapStrings() {
    auto* openMapStringsAction = new QAction(tr("Map Strings\u2026"), this);
    openMapStringsAction->setObjectName(QStringLiteral("MapStringsAction"));
    openMapStringsAction->setShortcut(Qt::Key_F4);
    openMapStringsAction->setShortcutContext(Qt::WindowShortcut);
    addAction(openMapStringsAction);
    Text2->addContextAction(openMapStringsAction);
    connect(openMapStringsAction, &QAction::triggered, this, &COlorMain::openMapStrings);
}

void COlorMain::openMapStrings() {
    if (mapStrings_ == nullptr) {
        MapStringsWindow::Owner owner;
        owner.output = [this] { return Text2->text(); };
        owner.colourWithDesigner = [this](const QString& text) {
            return madeDesigner()->markupFor(text);
        };
        owner.toInput = [this](const QString& text) { Text1->replaceTextAsEdit(text); };
        owner.toDesigner = [this](const QString& text) {
            Text1->replaceTextAsEdit(text);
            openDesigner();
        };
        mapStrings_ = new MapStringsWindow(this, std::move(owner));
    }
    mapStrings_->show();
    mapStrings_->raise();
    mapStrings_->activateWindow();
}

void COlorMain::closeEvent(QCloseEvent* event) {
    if (mapStrings_ != nullptr && mapStrings_->hasUnsavedChanges() && !mapStrings_->close()) {
        event->ignore();
        return;
    }
    tk::Form::closeEvent(event);
}

}  // namespace mainwindow
