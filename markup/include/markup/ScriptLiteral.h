// The markup as a string expression of a map's script, in JASS or Lua: double-quoted literals
// holding the UTF-8 bytes with the language's escapes, joined with the language's concatenation
// where one literal would be too long. Works on bytes, in as many calls as the text comes in.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace markup {

enum class ScriptLanguage { Jass, Lua };

// The most bytes one literal holds between its quotes, escapes counted as written. A longer JASS
// literal crashes the loading of a saved game; Lua has no such limit, and is cut at the same
// length so that the script stays readable.
inline constexpr std::size_t kLongestLiteralBytes = 1023;
// Lua reads a chain of joins by recursion, and refuses one of about 200 (fewer inside other
// expressions) with "C stack overflow": past this many literals the last one holds the rest.
inline constexpr std::size_t kMostLuaLiterals = 100;

// Writes one text as a string expression. A cut between two literals falls only between whole
// characters of UTF-8 (by their lead bytes; the text is not checked) and never inside an escape.
class ScriptLiteralWriter {
public:
    explicit ScriptLiteralWriter(ScriptLanguage language) : language_(language) {}

    // Appends the expression of the next `bytes` of the text to `out`. False when the language
    // cannot hold one of them (JASS has no way to write a NUL or the byte 0xFF): `out` then ends
    // somewhere in the expression, and refusedAt() says where in the text the byte stands.
    bool add(std::string_view bytes, std::string& out);
    // Appends the closing quote (the whole "" for an empty text).
    void finish(std::string& out);

    std::optional<std::size_t> refusedAt() const { return refusedAt_; }
    // After a refusal, in words: which byte, where, and that the language cannot hold it.
    std::string problem() const;

private:
    ScriptLanguage language_;
    // Literals opened, bytes written into the open one, and bytes of the text taken so far.
    std::size_t literals_ = 0;
    std::size_t literalBytes_ = 0;
    std::size_t taken_ = 0;
    std::optional<std::size_t> refusedAt_;
    unsigned char refusedByte_ = 0;

    void open(std::string& out);
    // The bytes the open literal may still take.
    std::size_t roomLeft() const;
    // Ends the open literal and opens the next, when the open one cannot take `room` more bytes.
    void makeRoom(std::size_t room, std::string& out);
};

// The whole expression of `text`; or, when the language cannot hold one of its bytes, an empty
// expression, the offset of the first such byte and the problem in words.
struct ScriptLiteral {
    std::string expression;
    std::optional<std::size_t> refusedAt;
    std::string problem;
};
ScriptLiteral scriptLiteral(std::string_view text, ScriptLanguage language);

}  // namespace markup
