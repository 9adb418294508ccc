// Writing the runs of a reading for --decode: a table with one row per run of text in one colour
// (text, colour) and one per line break, or the same as JSON.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "markup/Reader.h"

namespace cli {

enum class ListingStyle { Table, Json };

// The runs written as the pieces of a reading come, so that a long text's listing is never held
// whole: the owner takes the bytes from `out` whenever it likes, between pieces, and when `drain`
// is called, which happens within a long piece. Neighbouring
// pieces of text in the same colour form one run. The table has one row per run: the text as a
// quoted string with escapes (also of DEL, the C1 controls and the bidirectional formatting
// characters, which a terminal would obey), a tab, and the colour as AARRGGBB or "default"; a break
// is a row with the break quoted and "break". The JSON is an array of objects
// {"text": ..., "colour": "AARRGGBB" or null} and {"break": ...}, on one line.
class RunListing {
public:
    // `text` is the text the pieces are read from.
    RunListing(ListingStyle style, std::u16string_view text, std::string& out,
               std::function<void()> drain = {});

    void take(const markup::DrawnPiece& piece);
    // Ends the last run and the listing.
    void finish();

private:
    ListingStyle style_;
    std::u16string_view text_;
    std::string& out_;
    bool first_ = true;
    // A run of text is open: its text is written, its end and colour are not.
    bool open_ = false;
    std::function<void()> drain_;
    std::optional<markup::Argb> colour_;
    // The UTF-8 of the piece being escaped.
    std::string bytes_;

    void escape(std::u16string_view slice);
    void closeRun();
};

// The whole listing of a reading, appended to `out`.
void appendRunTable(const markup::GameReading& reading, std::u16string_view text, std::string& out);
void appendRunJson(const markup::GameReading& reading, std::u16string_view text, std::string& out);

}  // namespace cli
