// Why a map could not be opened, changed or saved: a kind that callers map to their own statuses,
// and a message for people that names the file and, where it helps, the place in it.
#pragma once

#include <string>

namespace mapstrings {

enum class FailureKind {
    // The path is no map: no archive, no folder holding war3map.wts, no string table.
    NotAMap,
    // A file could not be read (missing, unreadable, an archive cut short).
    Unreadable,
    // A string table or a new text is not UTF-8.
    NotUtf8,
    // A string table whose entries cannot be read without guessing.
    Malformed,
    // A text the table's format cannot hold, or an entry that is not there.
    CannotHold,
    NoSuchEntry,
    // The map cannot be written: the archive library opens it read-only (a protected or broken
    // map), another program holds it, the disk refuses, or what was written did not read back.
    Unwritable,
};

struct Failure {
    FailureKind kind;
    std::string message;
};

}  // namespace mapstrings
