// The string table read from its bytes and written back: what it lists, which bytes a change
// touches, and what it refuses.
#include <gtest/gtest.h>

#include <string>

#include "mapstrings/Label.h"
#include "mapstrings/References.h"
#include "mapstrings/StringTable.h"

namespace {

using mapstrings::FailureKind;
using mapstrings::StringTable;

// Tables given as literal bytes are parsed, edited and written out again, and the results are
// compared byte for byte. tableOf does the parsing for tests that expect a good table, while tests
// of bad tables call StringTable::read themselves to look at the failure. After an edit, several
// tests parse the new bytes once more to show that the written form means the same text. The last
// test covers the search for references in a script.
StringTable tableOf(const std::string& bytes) {
    auto read = StringTable::read(bytes, "war3map.wts");
    if (auto* failure = std::get_if<mapstrings::Failure>(&read)) {
        ADD_FAILURE() << failure->message;
        return std::get<StringTable>(StringTable::read("", "empty"));
    }
    return std::get<StringTable>(std::move(read));
}

// What the editor writes: a byte order mark, CR LF, ids with gaps, a Reforged comment, an empty
// text, a text of three lines, and a second STRING 3 that the game never reads.
const std::string kEditorTable =
    "\xEF\xBB\xBFSTRING 1\r\n"
    "{\r\n"
    "Footman\r\n"
    "}\r\n"
    "\r\n"
    "STRING 3\r\n"
    "// Units: H000 (Footman), Tip (Tooltip)\r\n"
    "{\r\n"
    "Train |cffffcc00F|rootman\r\n"
    "\r\n"
    "Strong.\r\n"
    "}\r\n"
    "\r\n"
    "STRING 7\r\n"
    "{\r\n"
    "}\r\n"
    "\r\n"
    "STRING 3\r\n"
    "{\r\n"
    "Shadowed\r\n"
    "}\r\n";

// Breaks inside a text are listed as a plain "\n" although the file has CR LF, and an entry with
// nothing between its braces has an empty text. When an id occurs twice, find returns the first
// and the later one is marked as shadowed.
TEST(StringTableTest, ListsWhatTheEditorWrites) {
    const StringTable table = tableOf(kEditorTable);
    const auto& entries = table.entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].id, 1u);
    EXPECT_EQ(entries[0].text, "Footman");
    EXPECT_FALSE(entries[0].comment);
    EXPECT_EQ(entries[1].id, 3u);
    EXPECT_EQ(entries[1].text, "Train |cffffcc00F|rootman\n\nStrong.");
    EXPECT_EQ(entries[1].comment, "Units: H000 (Footman), Tip (Tooltip)");
    EXPECT_EQ(entries[1].line, 6u);
    EXPECT_EQ(entries[2].id, 7u);
    EXPECT_EQ(entries[2].text, "");
    EXPECT_TRUE(entries[3].shadowed);
    EXPECT_FALSE(entries[1].shadowed);
    EXPECT_EQ(table.find(3)->text, "Train |cffffcc00F|rootman\n\nStrong.");
    EXPECT_EQ(table.find(2), nullptr);
    // The label is put together from the two names in parentheses, without the unit's id.
    EXPECT_EQ(mapstrings::labelOf(entries[1].comment), "Footman \u2014 Tooltip");
}

// Ids may have leading zeros, so "010" is 10 in decimal. Several comment lines are joined with
// "\n", and a comment that names no units gives its first line as the label. The last brace has no
// break after it, and the table must still be read to its end.
TEST(StringTableTest, OtherToolsPaddedIdsLfAndNoMarkRead) {
    const StringTable table =
        tableOf("STRING 001\n// first\n// second\n{\na\n}\nSTRING 010\n{\nb\n}");
    ASSERT_EQ(table.entries().size(), 2u);
    EXPECT_EQ(table.entries()[0].id, 1u);
    EXPECT_EQ(table.entries()[0].comment, "first\nsecond");
    EXPECT_EQ(mapstrings::labelOf(table.entries()[0].comment), "first");
    EXPECT_EQ(table.entries()[1].id, 10u);
    EXPECT_EQ(table.entries()[1].text, "b");
}

TEST(StringTableTest, ChangingOneEntryChangesOnlyItsLines) {
    StringTable table = tableOf(kEditorTable);
    ASSERT_FALSE(table.setText(3, "Train |cff00ff00Footmen|r\nNow"));
    ASSERT_FALSE(table.setText(7, "Was empty"));
    // An empty text removes the text line altogether, so the braces follow each other; a blank
    // line between them would be read as a line of text.
    ASSERT_FALSE(table.setText(1, ""));
    EXPECT_TRUE(table.changed());
    EXPECT_EQ(table.bytes(),
              "\xEF\xBB\xBFSTRING 1\r\n"
              "{\r\n"
              "}\r\n"
              "\r\n"
              "STRING 3\r\n"
              "// Units: H000 (Footman), Tip (Tooltip)\r\n"
              "{\r\n"
              "Train |cff00ff00Footmen|r\r\n"
              "Now\r\n"
              "}\r\n"
              "\r\n"
              "STRING 7\r\n"
              "{\r\n"
              "Was empty\r\n"
              "}\r\n"
              "\r\n"
              "STRING 3\r\n"
              "{\r\n"
              "Shadowed\r\n"
              "}\r\n");
    // Read again, the table says what was written.
    const StringTable again = tableOf(table.bytes());
    EXPECT_EQ(again.find(3)->text, "Train |cff00ff00Footmen|r\nNow");
    EXPECT_EQ(again.find(7)->text, "Was empty");
    EXPECT_EQ(again.find(1)->text, "");
}

TEST(StringTableTest, TheSameTextOrAnUnchangedTableLeavesTheBytes) {
    // The two text lines end in different breaks. Both read as "\n", so the text set below equals
    // the old one, and writing it anew would lose the mixture.
    const std::string mixed = "STRING 1\n{\r\nline one\nline two\r\n}\n";
    StringTable table = tableOf(mixed);
    ASSERT_FALSE(table.setText(1, "line one\nline two"));
    EXPECT_FALSE(table.changed());
    EXPECT_EQ(table.bytes(), mixed);
}

TEST(StringTableTest, NewBreaksTakeTheEntrysKind) {
    struct Case {
        const char* table;
        const char* text;
        const char* expected;
    };
    // Whatever breaks the new text has, "\r\n", "\r" or "\n", are written as the entry's own kind.
    // In the last case the closing brace had no break after it and must not gain one.
    const Case cases[] = {
        {"STRING 1\r\n{\r\nx\r\n}\r\n", "a\nb", "STRING 1\r\n{\r\na\r\nb\r\n}\r\n"},
        {"STRING 1\n{\nx\n}\n", "a\r\nb\rc", "STRING 1\n{\na\nb\nc\n}\n"},
        // A final break is an empty last line.
        {"STRING 1\n{\nx\n}\n", "a\n", "STRING 1\n{\na\n\n}\n"},
        {"STRING 1\n{\nx\n}", "a }", "STRING 1\n{\na }\n}"},
    };
    for (const Case& c : cases) {
        StringTable table = tableOf(c.table);
        ASSERT_FALSE(table.setText(1, c.text)) << c.text;
        EXPECT_EQ(table.bytes(), c.expected) << c.text;
        // A text with "\r" in it does not come back as it was given, since breaks are listed as
        // "\n". The second case is the one this applies to, hence the fixed "a\nb\nc".
        EXPECT_EQ(tableOf(table.bytes()).find(1)->text,
                  std::string(c.text).find('\r') == std::string::npos ? c.text : "a\nb\nc")
            << c.text;
    }
}

TEST(StringTableTest, RefusesWhatTheFormatCannotHold) {
    struct Case {
        std::string text;
        FailureKind kind;
    };
    // A line whose first character after spaces and tabs is "}" would end the entry early,
    // whatever follows it, and a lone "\r" starts a new line too. The zero byte needs the explicit
    // length 3, or the literal would stop at "a". The last three are a cut-off sequence, an
    // encoded surrogate and an overlong form, none of them valid UTF-8.
    const Case cases[] = {
        {"}", FailureKind::CannotHold},
        {"first\n}", FailureKind::CannotHold},
        {"first\r\n \t} trailing", FailureKind::CannotHold},
        {"first\r}", FailureKind::CannotHold},
        {std::string("a\0b", 3), FailureKind::CannotHold},
        {"caf\xC3", FailureKind::NotUtf8},
        {"\xED\xA0\x80", FailureKind::NotUtf8},
        {"\xC0\xAF", FailureKind::NotUtf8},
    };
    const std::string original = "STRING 1\n{\nx\n}\n";
    for (const Case& c : cases) {
        StringTable table = tableOf(original);
        const auto refused = table.setText(1, c.text);
        ASSERT_TRUE(refused) << c.text;
        EXPECT_EQ(refused->kind, c.kind) << c.text;
        // A refusal must leave no trace: neither the bytes nor the changed mark may differ.
        EXPECT_EQ(table.bytes(), original);
        EXPECT_FALSE(table.changed());
    }
    StringTable table = tableOf(original);
    // setText changes entries that exist and does not add new ones, so an id missing from the
    // table is a failure.
    EXPECT_EQ(table.setText(2, "x")->kind, FailureKind::NoSuchEntry);
    // A "}" inside a line is text.
    EXPECT_FALSE(table.setText(1, "a}b {c}"));
}

TEST(StringTableTest, BadTablesAreRefusedWithWhere) {
    struct Case {
        std::string bytes;
        FailureKind kind;
        std::string message;
    };
    const Case cases[] = {
        {"STRING 1\n{\nok\n}\nSTRING 2\n{\nbad \xFF\n}\n", FailureKind::NotUtf8,
         "war3map.wts, line 7: byte 31 is not UTF-8"},
        {"STRING 1\n{\nnever closed\n", FailureKind::Malformed,
         "war3map.wts, line 1: STRING 1 has no closing \"}\""},
        {"STRING 4\ntext without braces\n}\n", FailureKind::Malformed,
         "war3map.wts, line 2: STRING 4 is not followed by \"{\""},
    };
    for (const Case& c : cases) {
        auto read = StringTable::read(c.bytes, "war3map.wts");
        ASSERT_TRUE(std::holds_alternative<mapstrings::Failure>(read)) << c.message;
        EXPECT_EQ(std::get<mapstrings::Failure>(read).kind, c.kind);
        EXPECT_EQ(std::get<mapstrings::Failure>(read).message, c.message);
    }
}

TEST(ReferencesTest, FindsTrigstrWithThreeDigitsOrMore) {
    const std::string script =
        "call X(\"TRIGSTR_004\") TRIGSTR_12 TRIGSTR_1234x TRIGSTR_ TRIGSTR_0099";
    const auto found = mapstrings::findReferences(script, "war3map.j");
    // TRIGSTR_12 has too few digits and the bare TRIGSTR_ has none, so three of the five are
    // found.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].id, 4u);
    // Offsets point at the "T" of TRIGSTR: eight characters come before the first one. The
    // rejected TRIGSTR_12 starts at 22, and after its ten characters and a space the next begins
    // at 33.
    EXPECT_EQ(found[0].offset, 8u);
    // Digits are read up to the first character that is not one, so the "x" ends the number
    // without spoiling it.
    EXPECT_EQ(found[1].id, 1234u);
    EXPECT_EQ(found[1].offset, 33u);
    EXPECT_EQ(found[2].id, 99u);
    EXPECT_TRUE(mapstrings::isObjectData("war3mapSkin.w3u"));
    EXPECT_TRUE(mapstrings::isObjectData("war3map.w3q"));
    EXPECT_FALSE(mapstrings::isObjectData("war3map.w3i"));
}

}  // namespace
