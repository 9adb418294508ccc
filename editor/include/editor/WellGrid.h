// A grid of colour wells that is one Tab stop: Tab enters it on the well chosen last, the arrows
// (and Home and End) move among its wells, each of which keeps its own accessible name.
#pragma once

#include <QWidget>

#include <vector>

class QGridLayout;

namespace editor {

class ColourWell;

class WellGrid : public QWidget {
    Q_OBJECT
public:
    WellGrid(int rows, int columns, QWidget* parent);

    // Every place is filled before the grid is shown, except perhaps the last few of the last
    // row; the first well placed is the Tab stop.
    void place(ColourWell* well, int row, int column);
    ColourWell* wellAt(int row, int column) const;
    // The well Tab lands on, and that the grid's caption gives the focus to.
    ColourWell* tabStop() const { return tabStop_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeTabStop(ColourWell* well);

    int rows_;
    int columns_;
    QGridLayout* layout_;
    std::vector<ColourWell*> wells_;
    ColourWell* tabStop_ = nullptr;
};

}  // namespace editor
