#include "toolkit/TextLines.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace tk {

namespace {

constexpr int kBreakProperty = QTextFormat::UserProperty + 1;

// A block that came without a kind (Qt made it, or it predates this object) reads as the line
// break of a multi-line box.
TextBreak storedBreak(const QTextBlock& block) {
    const QVariant value = block.blockFormat().property(kBreakProperty);
    if (!value.isValid()) {
        return TextBreak::CrLf;
    }
    const int kind = value.toInt();
    if (kind < static_cast<int>(TextBreak::Join) || kind > static_cast<int>(TextBreak::FrameEnd)) {
        return TextBreak::CrLf;
    }
    return static_cast<TextBreak>(kind);
}

QTextBlockFormat withBreak(QTextBlockFormat format, TextBreak kind) {
    format.setProperty(kBreakProperty, static_cast<int>(kind));
    return format;
}

}  // namespace

TextLines::TextLines(QTextDocument* document) : document_(document) {
    readAllBreaks();
    connect(document_, &QTextDocument::contentsChange, this, &TextLines::followChange);
    connect(document_, &QTextDocument::contentsChanged, this, &TextLines::announceChange);
}

// Qt's document makes a block at every break character itself, in one pass. Only a line longer
// than a block needs more: the text is then given with a character standing for every join.
void TextLines::setText(const QString& text) {
    {
        const QScopedValueRollback<bool> own(ownChange_, true);
        if (hasLineLongerThan(text, kMaxBlockLength)) {
            document_->setPlainText(documentText(text, splitIntoPieces(text, kMaxBlockLength)));
        } else {
            document_->setPlainText(text);
        }
    }
    text_ = text;
    state_ = State::AsSet;
    cutAsSet_ = true;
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
    const QString old = text();
    const bool meetsInABreak = old.endsWith(u'\r') && tail.startsWith(u'\n');
    if (!cutAsSet_ || meetsInABreak ||
        lastLineLength(old) + firstLineLength(tail) > kMaxBlockLength ||
        hasLineLongerThan(tail, kMaxBlockLength)) {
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
    text_ = old + tail;
    // The new blocks took the format of the last one; the breaks are stamped from the text as for
    // any text set.
    state_ = State::AsSet;
    emit changed();
}

QString TextLines::text() const {
    if (state_ != State::Edited) {
        return text_;
    }
    QString text;
    text.reserve(textLength());
    int number = 0;
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next(), ++number) {
        text += breakCharacters(breakBefore(number));
        text += block.text();
    }
    text_ = text;
    state_ = State::Stamped;
    return text;
}

qsizetype TextLines::textLength() const {
    if (state_ != State::Edited) {
        return text_.size();
    }
    // Each block break takes one position of the document.
    qsizetype length = document_->characterCount() - 1;
    for (int number = 1; number < document_->blockCount(); ++number) {
        length += breakLength(breakBefore(number)) - 1;
    }
    return length;
}

void TextLines::knowBreaks() const {
    if (state_ != State::AsSet) {
        return;
    }
    const std::vector<TextPiece> pieces = splitIntoPieces(text_, kMaxBlockLength);
    breaks_.clear();
    breaks_.reserve(pieces.size());
    for (const TextPiece& piece : pieces) {
        breaks_.push_back(piece.before);
    }
    // A single block has no break in front of it to keep.
    state_ = breaks_.size() <= 1 ? State::Stamped : State::Listed;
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

void TextLines::insert(QTextCursor& cursor, QStringView text) {
    prepareForEdit();
    const std::vector<TextPiece> pieces = splitIntoPieces(text, kMaxBlockLength);
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const QTextBlockFormat format = cursor.blockFormat();
    bool first = true;
    for (const TextPiece& piece : pieces) {
        if (!first) {
            cursor.insertBlock(withBreak(format, piece.before));
        }
        first = false;
        if (piece.length > 0) {
            cursor.insertText(text.sliced(piece.start, piece.length).toString());
        }
    }
    cursor.endEditBlock();
}

void TextLines::prepareForEdit() {
    knowBreaks();
    if (state_ == State::Listed) {
        stampBreaks();
        state_ = State::Stamped;
    }
}

// Only a block that came from setText lacks its break, and setText leaves no undo behind, so
// switching undo off for the stamping loses nothing.
void TextLines::stampBreaks() {
    const QScopedValueRollback<bool> own(ownChange_, true);
    const bool undoable = document_->isUndoRedoEnabled();
    document_->setUndoRedoEnabled(false);
    QTextCursor cursor(document_);
    cursor.beginEditBlock();
    QTextBlock block = document_->begin();
    for (std::size_t number = 0; number < breaks_.size() && block.isValid(); ++number) {
        if (number > 0 && breaks_[number] != storedBreak(block)) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(withBreak(block.blockFormat(), breaks_[number]));
        }
        block = block.next();
    }
    cursor.endEditBlock();
    document_->setUndoRedoEnabled(undoable);
}

bool TextLines::joinedToPrevious(const QTextBlock& block) const {
    return block.isValid() && block.blockNumber() > 0 &&
           breakBefore(block.blockNumber()) == TextBreak::Join;
}

TextBreak TextLines::breakBefore(int blockNumber) const {
    if (blockNumber <= 0) {
        return TextBreak::Join;
    }
    knowBreaks();
    const auto number = static_cast<std::size_t>(blockNumber);
    return number < breaks_.size() ? breaks_[number] : TextBreak::CrLf;
}

// The change replaced the document's range [from, from + removed) by [from, from + added). The
// break in front of the block holding `from` lies before the range, so no change can alter it,
// yet Qt gives the merged block the format of the later block when the removal begins at a block
// start. That block gets its break back here, in the same step of undo, so that undo and redo
// only ever see the right breaks.
void TextLines::followChange(int from, int removed, int added) {
    if (ownChange_ || (removed == 0 && added == 0)) {
        return;
    }
    // The text still holds what was there before the change.
    knowBreaks();
    const bool stamped = state_ != State::Listed;
    state_ = State::Edited;
    cutAsSet_ = false;
    text_.clear();
    const QTextBlock first = document_->findBlock(from);
    const int firstNumber = first.blockNumber();
    const int end = std::min(from + added, document_->characterCount() - 1);
    const int lastNew = document_->findBlock(end).blockNumber();
    const int lastOld = lastNew + static_cast<int>(breaks_.size()) - document_->blockCount();
    if (!first.isValid() || lastOld < firstNumber || lastOld >= static_cast<int>(breaks_.size())) {
        readAllBreaks();
        changePending_ = true;
        return;
    }

    const TextBreak kept = breakBefore(firstNumber);
    std::vector<TextBreak> inserted;
    for (QTextBlock block = first.next(); block.isValid() && block.blockNumber() <= lastNew;
         block = block.next()) {
        inserted.push_back(storedBreak(block));
    }
    const auto at = breaks_.begin() + firstNumber + 1;
    breaks_.insert(breaks_.erase(at, breaks_.begin() + lastOld + 1), inserted.begin(),
                   inserted.end());

    // The first block has no break in front of it, whatever its format says.
    if (firstNumber > 0 && storedBreak(first) != kept) {
        const QScopedValueRollback<bool> own(ownChange_, true);
        QTextCursor cursor(first);
        cursor.joinPreviousEditBlock();
        cursor.setBlockFormat(withBreak(first.blockFormat(), kept));
        cursor.endEditBlock();
    }
    // An edit that came without prepareForEdit: the text stays exact, at the price of its undo.
    if (!stamped) {
        stampBreaks();
    }
    changePending_ = true;
}

// Qt tells of a change before it lays the changed lines out again, and tells that the change is
// over only after: a handler of changed() may then ask the editor where anything is drawn.
void TextLines::announceChange() {
    if (std::exchange(changePending_, false)) {
        emit changed();
    }
}

void TextLines::readAllBreaks() {
    breaks_.clear();
    for (QTextBlock block = document_->begin(); block.isValid(); block = block.next()) {
        breaks_.push_back(breaks_.empty() ? TextBreak::Join : storedBreak(block));
    }
}

}  // namespace tk
