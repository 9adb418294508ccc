// A text box's document read and written as exact text. Each piece of the text (see TextBreaks.h)
// is one block; the break in front of a block is kept in the block's format, so Qt's own undo and
// redo bring it back, and mirrored in a list from which the text and the positions are read.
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
    // Longest block the text is cut into when it is set or inserted; a block is laid out whole,
    // so this bounds the work of drawing any part of a very long line.
    static constexpr qsizetype kMaxBlockLength = 4000;

    // Follows every change of the document from now on; its current blocks count as CR LF breaks.
    explicit TextLines(QTextDocument* document);

    // Replaces the whole document; this cannot be undone.
    void setText(QStringView text);
    QString text() const;
    qsizetype textLength() const;

    // Where a position of the document falls in the text.
    qsizetype textPosition(int documentPosition) const;
    // The position of the document for a place in the text, clamped to the text. A place inside
    // a CR LF goes before it, or after it with afterBreak.
    int documentPosition(qsizetype textPosition, bool afterBreak = false) const;

    // Replaces the cursor's selection with the text, breaks and all, as one step of undo; the
    // cursor ends after the inserted text.
    void insert(QTextCursor& cursor, QStringView text) const;

    // True when nothing of the text stands between this block and the one before it.
    bool joinedToPrevious(const QTextBlock& block) const;

signals:
    // After every change of the text: once for setText, once for each edit, undo or redo.
    void changed();

private:
    void followChange(int from, int removed, int added);
    void readAllBreaks();
    // The break in front of a block; the first block has none.
    TextBreak breakBefore(int blockNumber) const;

    QTextDocument* document_;
    std::vector<TextBreak> breaks_;  // one per block: the break in front of it
    bool rebuilding_ = false;
    bool restoringBreak_ = false;
};

}  // namespace tk
