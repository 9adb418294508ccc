#include "toolkit/TextLines.h"

#include <QAbstractUndoItem>
#include <QMetaMethod>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace tk {

// Qt's undo calls this in the step of the edit that made it: before the document's own changes on
// undo, after them on redo, and tells the change only once the whole step is done. So the breaks
// are handed over here and laid into the list when the change is told.
class TextLines::BreaksStep : public QAbstractUndoItem {
public:
    BreaksStep(TextLines* lines, BreaksEdit edit) : lines_(lines), edit_(std::move(edit)) {}

    void undo() override {
        if (lines_ != nullptr) {
            lines_->restoring_.push_back({edit_.first, edit_.inserted, edit_.removed});
        }
    }
    void redo() override {
        if (lines_ != nullptr) {
            lines_->restoring_.push_back(edit_);
        }
    }

private:
    QPointer<TextLines> lines_;
    BreaksEdit edit_;
};

TextLines::TextLines(QTextDocument* document) : document_(document) {
    countEveryBreakAsCrLf();
    connect(document_, &QTextDocument::contentsChange, this, &TextLines::followChange);
    connect(document_, &QTextDocument::contentsChanged, this, &TextLines::announceChange);
}

namespace {

// Whether the pieces cut some line, which only a line longer than a block makes them do.
bool joinsAny(const std::vector<TextPiece>& pieces) {
    return std::any_of(pieces.begin() + 1, pieces.end(),
                       [](const TextPiece& piece) { return piece.before == TextBreak::Join; });
}

}  // namespace

// Qt's document makes a block at every break character itself, in one pass. Only a line longer
// than a block needs more: the text is then given with a character standing for every join. The
// breaks are listed here, in the pass that finds the long lines, so that no key pays for it.
void TextLines::setText(const QString& text) {
    const std::vector<TextPiece> pieces = splitIntoPieces(text, kMaxBlockLength);
    {
        const QScopedValueRollback<bool> own(ownChange_, true);
        if (joinsAny(pieces)) {
            document_->setPlainText(documentText(text, pieces));
        } else {
            document_->setPlainText(text);
        }
    }
    text_ = text;
    breaks_.clear();
    listBreaks(pieces, 0);
    state_ = State::Listed;
    cutAsSet_ = true;
    emit edited(0, text.size(), text.size());
    emit changed();
}

namespace {

qsizetype lastLineLength(QStringView text) {
    qsizetype start = text.size();
    while (start > 0 && !isBreakCharacter(text[start - 1])) {
        --start;
    }
    return text.size() - start;
}

qsizetype firstLineLength(QStringView text) {
    qsizetype end = 0;
    while (end < text.size() && !isBreakCharacter(text[end])) {
        ++end;
    }
    return end;
}

}  // namespace

// Laying the tail in at the end of the document makes the blocks setText would make of the whole
// text, unless the tail's first LF ends a CR LF with the text's last CR, or the line where they
// meet, or a line of the tail, is long enough to be cut; then the whole text is set again. The
// document's undo is switched off for the insertion, which clears it, as setting the text does.
void TextLines::appendText(const QString& tail) {
    QString old = text();
    const bool meetsInABreak = old.endsWith(u'\r') && tail.startsWith(u'\n');
    if (!cutAsSet_ || meetsInABreak ||
        lastLineLength(old) + firstLineLength(tail) > kMaxBlockLength) {
        setText(old + tail);
        return;
    }
    const std::vector<TextPiece> pieces = splitIntoPieces(tail, kMaxBlockLength);
    if (joinsAny(pieces)) {
        setText(old + tail);
        return;
    }
    {
        const QScopedValueRollback<bool> own(ownChange_, true);
        const bool undoable = document_->isUndoRedoEnabled();
        document_->setUndoRedoEnabled(false);
        QTextCursor cursor(document_);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(tail);
        document_->setUndoRedoEnabled(undoable);
    }
    // The text grows in place: with text_ let go, `old` holds its units alone, so a long text
    // landed a part at a time is not copied whole for each part.
    const qsizetype at = old.size();
    text_ = QString();
    old.append(tail);
    text_ = std::move(old);
    // The tail's first line goes on in the text's last block.
    listBreaks(pieces, 1);
    emit edited(at, tail.size(), text_.size());
    emit changed();
}

// The document's own text in one piece, with a separator between blocks, is read much faster than
// block by block (a large paste makes hundreds of thousands of blocks); each separator gives way
// to the block's own break.
QString TextLines::text() const {
    if (state_ != State::Edited) {
        return text_;
    }
    const QString raw = document_->toRawText();
    QString text;
    text.reserve(textLength());
    const QStringView units(raw);
    int number = 0;
    qsizetype blockStart = 0;
    while (true) {
        qsizetype blockEnd = units.indexOf(QChar::ParagraphSeparator, blockStart);
        if (blockEnd < 0) {
            blockEnd = units.size();
        }
        text += breakCharacters(breakBefore(number));
        text += units.sliced(blockStart, blockEnd - blockStart);
        if (blockEnd == units.size()) {
            break;
        }
        ++number;
        blockStart = blockEnd + 1;
    }
    text_ = text;
    state_ = State::Listed;
    return text;
}

QString TextLines::textStart(qsizetype units) const {
    if (state_ != State::Edited) {
        return text_.left(units);
    }
    QString start;
    int number = 0;
    for (QTextBlock block = document_->begin(); block.isValid() && start.size() < units;
         block = block.next(), ++number) {
        start += breakCharacters(breakBefore(number));
        start += block.text();
    }
    start.truncate(units);
    return start;
}

QString TextLines::textBetween(qsizetype from, qsizetype to) const {
    if (state_ != State::Edited) {
        return text_.sliced(from, to - from);
    }
    QString slice;
    qsizetype start = 0;  // where the current block's break begins in the text
    int number = 0;
    for (QTextBlock block = document_->begin(); block.isValid() && start < to;
         block = block.next(), ++number) {
        const QStringView breakUnits = breakCharacters(breakBefore(number));
        const qsizetype end = start + breakUnits.size() + block.length() - 1;
        if (end > from) {
            const QString units = breakUnits.toString() + block.text();
            const qsizetype first = std::max<qsizetype>(from - start, 0);
            slice += QStringView(units).sliced(first, std::min(to, end) - start - first);
        }
        start = end;
    }
    return slice;
}

qsizetype TextLines::textLength() const {
    if (state_ != State::Edited) {
        return text_.size();
    }
    // Each block break takes one position of the document.
    qsizetype length = document_->characterCount() - 1;
    const int blocks = document_->blockCount();
    for (int number = 1; number < blocks; ++number) {
        length += breakLength(breakBefore(number)) - 1;
    }
    return length;
}

void TextLines::listBreaks(const std::vector<TextPiece>& pieces, std::size_t from) {
    breaks_.reserve(breaks_.size() + pieces.size() - from);
    for (std::size_t piece = from; piece < pieces.size(); ++piece) {
        breaks_.push_back(pieces[piece].before);
    }
}

qsizetype TextLines::textPosition(int documentPosition) const {
    documentPosition = std::clamp(documentPosition, 0, document_->characterCount() - 1);
    const int last = document_->findBlock(documentPosition).blockNumber();
    qsizetype position = documentPosition;
    for (int number = 1; number <= last; ++number) {
        position += breakLength(breakBefore(number)) - 1;
    }
    return position;
}

int TextLines::documentPosition(qsizetype textPosition, bool afterBreak) const {
    if (textPosition <= 0) {
        return 0;
    }
    qsizetype start = 0;  // where the current break begins in the text
    int number = 0;
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next(), ++number) {
        const qsizetype breakEnd = start + breakLength(breakBefore(number));
        if (textPosition < breakEnd) {
            return afterBreak ? block.position() : block.position() - 1;
        }
        const qsizetype blockEnd = breakEnd + block.length() - 1;
        if (textPosition <= blockEnd) {
            return block.position() + static_cast<int>(textPosition - breakEnd);
        }
        start = blockEnd;
    }
    return document_->characterCount() - 1;
}

// The breaks of the new blocks are known here, and taken over when the change is told, which may
// be only when an edit block around this one closes (a drop).
void TextLines::insert(QTextCursor& cursor, QStringView text) {
    const std::vector<TextPiece> pieces = splitIntoPieces(text, kMaxBlockLength);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    inserted_.firstBlock = cursor.blockNumber() + 1;
    inserted_.breaks.clear();
    for (std::size_t number = 1; number < pieces.size(); ++number) {
        inserted_.breaks.push_back(pieces[number].before);
    }
    bool first = true;
    for (const TextPiece& piece : pieces) {
        if (!first) {
            cursor.insertBlock();
        }
        first = false;
        if (piece.length > 0) {
            cursor.insertText(text.sliced(piece.start, piece.length).toString());
        }
    }
    cursor.endEditBlock();
}

bool TextLines::joinedToPrevious(const QTextBlock& block) const {
    return block.isValid() && block.blockNumber() > 0 &&
           breakBefore(block.blockNumber()) == TextBreak::Join;
}

TextBreak TextLines::breakBefore(int blockNumber) const {
    if (blockNumber <= 0) {
        return TextBreak::Join;
    }
    const auto number = static_cast<std::size_t>(blockNumber);
    return number < breaks_.size() ? breaks_[number] : TextBreak::CrLf;
}

// The change replaced the document's range [from, from + removed) by [from, from + added). The
// break in front of the block holding `from` lies before the range, so no change can alter it;
// the breaks of the blocks after it, up to the last one the range reaches, are replaced. An undo
// or redo brings back the breaks its step holds.
void TextLines::followChange(int from, int removed, int added) {
    // Where the edit lies in the text costs a walk over the blocks, paid only while someone
    // follows the edits.
    if (!followBreaks(from, removed, added) ||
        !isSignalConnected(QMetaMethod::fromSignal(&TextLines::edited))) {
        return;
    }
    if (countedAnew_) {
        const qsizetype length = textLength();
        emit edited(0, length, length);
        return;
    }
    // The text before the block holding `from`, and the break in front of it, stood there before.
    const qsizetype at = textPosition(from);
    // Within one block a position of the document is one unit of the text.
    const bool oneBlock = document_->findBlock(from) == document_->findBlock(from + added);
    emit edited(at, oneBlock ? added : textPosition(from + added) - at, textLength());
}

bool TextLines::followBreaks(int from, int removed, int added) {
    countedAnew_ = false;
    std::vector<BreaksEdit> restoring = std::exchange(restoring_, {});
    const NewBlocks inserted = std::exchange(inserted_, {});
    if (ownChange_ || (removed == 0 && added == 0)) {
        return false;
    }
    state_ = State::Edited;
    cutAsSet_ = false;
    text_.clear();
    changePending_ = true;
    if (!restoring.empty()) {
        for (const BreaksEdit& edit : restoring) {
            replaceBreaks(edit);
        }
        if (breaks_.size() != static_cast<std::size_t>(document_->blockCount())) {
            countEveryBreakAsCrLf();
        }
        return true;
    }

    const QTextBlock first = document_->findBlock(from);
    const int firstNumber = first.blockNumber();
    const int end = std::min(from + added, document_->characterCount() - 1);
    const int lastNew = document_->findBlock(end).blockNumber();
    const int lastOld = lastNew + static_cast<int>(breaks_.size()) - document_->blockCount();
    if (!first.isValid() || lastOld < firstNumber || lastOld >= static_cast<int>(breaks_.size())) {
        countEveryBreakAsCrLf();
        return true;
    }
    BreaksEdit edit;
    edit.first = firstNumber + 1;
    edit.removed.assign(breaks_.begin() + edit.first, breaks_.begin() + lastOld + 1);
    edit.inserted = breaksAfterChange(edit.removed, edit.first, lastNew - firstNumber, inserted);
    if (edit.inserted == edit.removed) {
        return true;
    }
    replaceBreaks(edit);
    // The step joins the edit's own step of undo, which Qt has closed before telling the change.
    QTextCursor cursor(document_);
    cursor.joinPreviousEditBlock();
    document_->appendUndoItem(new BreaksStep(this, std::move(edit)));
    cursor.endEditBlock();
    return true;
}

// Only insert() makes blocks; Qt's own edits only remove them. A change holds at most one
// insertion and one removal beside it (a drop that moves text removes it, then inserts it): the
// old blocks left before the new ones are the last of the old ones in the range, those left after
// them the first.
std::vector<TextBreak> TextLines::breaksAfterChange(const std::vector<TextBreak>& old, int first,
                                                    int count, const NewBlocks& inserted) {
    const auto blocks = static_cast<std::size_t>(count);
    std::size_t made = inserted.breaks.size();
    std::size_t before = blocks;
    const int runStart = inserted.firstBlock - first;
    if (made > 0 && runStart >= 0 && static_cast<std::size_t>(runStart) + made <= blocks) {
        before = static_cast<std::size_t>(runStart);
    } else {
        made = 0;
    }
    const std::size_t after = blocks - before - made;
    // Blocks that nothing accounts for read as CR LF.
    std::vector<TextBreak> breaks(
        old.end() - static_cast<std::ptrdiff_t>(std::min(before, old.size())), old.end());
    breaks.resize(before, TextBreak::CrLf);
    if (made > 0) {
        breaks.insert(breaks.end(), inserted.breaks.begin(), inserted.breaks.end());
    }
    breaks.insert(breaks.end(), old.begin(),
                  old.begin() + static_cast<std::ptrdiff_t>(std::min(after, old.size())));
    breaks.resize(blocks, TextBreak::CrLf);
    return breaks;
}

void TextLines::replaceBreaks(const BreaksEdit& edit) {
    const auto at = breaks_.begin() + std::min<std::size_t>(edit.first, breaks_.size());
    const auto to = at + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                             edit.removed.size(), static_cast<std::size_t>(breaks_.end() - at)));
    breaks_.insert(breaks_.erase(at, to), edit.inserted.begin(), edit.inserted.end());
}

// Qt tells of a change before it lays the changed lines out again, and tells that the change is
// over only after: a handler of changed() may then ask the editor where anything is drawn.
void TextLines::announceChange() {
    if (std::exchange(changePending_, false)) {
        emit changed();
    }
}

// Blocks that came without a known break (Qt made them, or they predate this object) read as
// the line break of a multi-line box.
void TextLines::countEveryBreakAsCrLf() {
    countedAnew_ = true;
    breaks_.assign(static_cast<std::size_t>(document_->blockCount()), TextBreak::CrLf);
    breaks_.front() = TextBreak::Join;
}

}  // namespace tk
