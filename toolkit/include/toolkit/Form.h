// A top-level window of fixed single border: title, icon, client size and control places in
// twips, system menu, minimise and close boxes but no maximise box, placed where the windowing
// system puts a new window. Closing the last one ends the program.
#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

namespace tk {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QString title() const { return windowTitle(); }
    void setTitle(const QString& title) { setWindowTitle(title); }
    void setIcon(const QIcon& icon) { setWindowIcon(icon); }

    // The client area's size in twips; the user cannot change it.
    void setClientSizeTwips(int width, int height);
    // Puts a control at left, top with width and height, all in twips from the client area's
    // top-left corner.
    void place(QWidget* control, int left, int top, int width, int height);

    // The owner a modal dialog is given.
    QWidget* ownerHandle() { return this; }

    // The program's one main window, for components that need it as a dialog's owner; null
    // while there is none.
    static Form* mainForm();
    void makeMainForm();
};

}  // namespace tk
