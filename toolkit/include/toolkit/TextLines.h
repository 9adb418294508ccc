// A text box's document read and written as exact text. Each piece of the text (see TextBreaks.h)
// is one block, and the break in front of each block is kept in a list from which the positions
// are read. An edit that makes or removes blocks leaves, in the same step of the document's undo,
// the breaks it took out and put in, so that Qt's own undo and redo bring the breaks back with
// the blocks. Setting the text reads the list from it, in the pass that cuts it.
#pragma once

#include "toolkit/TextBreaks.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <vector>

class QTextBlock;
class QTextCursor;
class QTextDocument;

namespace tk {

class TextLines : public QObject {
    Q_OBJECT
public:
    // Longest block the text is cut into when it is set or inserted. A block is laid out whole,
    // so this bounds the work of drawing any part of a very long line; lines up to this length,
    // which covers every string the game takes, wrap exactly as one block.
    static constexpr qsizetype kMaxBlockLength = 65536;

    // Follows every change of the document from now on; its current blocks count as CR LF breaks.
    explicit TextLines(QTextDocument* document);

    // Replaces the whole document; this cannot be undone.
    void setText(const QString& text);
    // The same as setText(text() + tail). While the document still holds the text as setText
    // cut it, only the tail is laid into it, which costs the tail instead of the whole text.
    void appendText(const QString& tail);
    QString text() const;
    // The first `units` units of text() (all of it when shorter), read from the blocks they lie
    // in alone: a window that shows the start of a long text does not pay for the whole.
    QString textStart(qsizetype units) const;
    // text().sliced(from, to - from), at the cost of the blocks before `to`.
    QString textBetween(qsizetype from, qsizetype to) const;
    qsizetype textLength() const;

    // Where a position of the document falls in the text.
    qsizetype textPosition(int documentPosition) const;
    // The position of the document for a place in the text, clamped to the text. A place inside
    // a CR LF goes before it, or after it with afterBreak.
    int documentPosition(qsizetype textPosition, bool afterBreak = false) const;

    // Replaces the cursor's selection with the text, breaks and all, as one step of undo; the
    // cursor ends after the inserted text.
    void insert(QTextCursor& cursor, QStringView text);

    // True when nothing of the text stands between this block and the one before it.
    bool joinedToPrevious(const QTextBlock& block) const;

signals:
    // After every change of the text, before changed(): the units [at, at + added) of the text
    // stand where others stood, and the text is now `length` units long; all before and after
    // them is as it was. Setting the text is one such change of all of it.
    void edited(qsizetype at, qsizetype added, qsizetype length);
    // After every change of the text: once for setText, once for each edit, undo or redo.
    void changed();

private:
    // The breaks of the blocks first, first + 1, ... that an edit replaced.
    struct BreaksEdit {
        int first = 0;
        std::vector<TextBreak> removed;
        std::vector<TextBreak> inserted;
    };
    class BreaksStep;
    // The blocks that insert() made, from the block numbered firstBlock on, and their breaks.
    struct NewBlocks {
        int firstBlock = 0;
        std::vector<TextBreak> breaks;
    };

    void followChange(int from, int removed, int added);
    // Takes the change into the list of breaks; false when it changed no text.
    bool followBreaks(int from, int removed, int added);
    void announceChange();
    void countEveryBreakAsCrLf();
    void replaceBreaks(const BreaksEdit& edit);
    // The breaks of the count blocks from the one numbered first on after a change, where old
    // were those of the blocks the change replaced.
    static std::vector<TextBreak> breaksAfterChange(const std::vector<TextBreak>& old, int first,
                                                    int count, const NewBlocks& inserted);
    // Adds the breaks in front of the pieces from the one numbered from on to the list.
    void listBreaks(const std::vector<TextPiece>& pieces, std::size_t from);
    // The break in front of a block; the first block has none.
    TextBreak breakBefore(int blockNumber) const;

    // Whether text_ holds the whole text; breaks_ always lists the breaks.
    enum class State {
        Listed,  // text_ is the whole text
        Edited,  // edited since text_ was last put together from the blocks
    };

    QTextDocument* document_;
    mutable State state_ = State::Listed;
    std::vector<TextBreak> breaks_;      // one per block: the break in front of it
    mutable QString text_;               // the whole text, unless Edited
    bool ownChange_ = false;             // the document changes by this object's own hand
    NewBlocks inserted_;                 // insert()'s blocks, until the change is told
    std::vector<BreaksEdit> restoring_;  // what undo or redo brings back with the next change
    bool changePending_ = false;  // followChange took in a change that changed() has not told
    bool cutAsSet_ = false;       // the blocks are those setText makes of text_, no edit since
    bool countedAnew_ = false;    // the last change lost track of the breaks and read them anew
};

}  // namespace tk
