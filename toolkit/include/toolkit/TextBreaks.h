// The line breaks a text box keeps: a text is cut into pieces at every character that a Qt
// document turns into a block break, and each piece remembers the exact break in front of it,
// so the pieces put back together give the very same UTF-16 string.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace tk {

// What stands in the text between one piece and the piece before it. Join stands for nothing:
// a long line is held as several pieces so that laying it out stays cheap.
enum class TextBreak : unsigned char {
    Join,
    CrLf,
    Cr,
    Lf,
    ParagraphSeparator,  // U+2029
    FrameStart,          // U+FDD0, which Qt reserves for the start of a frame
    FrameEnd,            // U+FDD1, which Qt reserves for the end of a frame
};

// The characters the break stands for in the text.
QStringView breakCharacters(TextBreak kind);

// How many UTF-16 units the break counts in the text.
// Inline, as the walks over the blocks that find a place in the text ask it of every block.
constexpr qsizetype breakLength(TextBreak kind) {
    return kind == TextBreak::Join ? 0 : kind == TextBreak::CrLf ? 2 : 1;
}

// True for a character that a Qt document would turn into a block break.
bool isBreakCharacter(QChar c);

// True when the text holds at least one such character.
bool containsBreak(QStringView text);

struct TextPiece {
    qsizetype start = 0;  // where the piece's own characters begin in the text
    qsizetype length = 0;
    TextBreak before = TextBreak::Join;  // the first piece always has Join
};

// Cuts the text at every break and cuts pieces longer than maxLength with Join, choosing a place
// after a space where there is one near the end and never between the halves of a surrogate
// pair. An empty text gives one empty piece.
std::vector<TextPiece> splitIntoPieces(QStringView text, qsizetype maxLength);

// The text as a Qt document takes it to make one block per piece: every break as it stands, and
// a paragraph separator at every join.
QString documentText(QStringView text, const std::vector<TextPiece>& pieces);

}  // namespace tk
