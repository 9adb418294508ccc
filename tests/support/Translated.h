// The text a window shows for an English source text in the language the test runs in
// (TINTWRIGHT_LANG, see QtTestMain.cpp): the source itself in English, else the entry of the
// committed translation, so that the same expectations hold in every language.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace test_support {

inline QString translated(const char* context, const char* english) {
    return QCoreApplication::translate(context, english);
}

}  // namespace test_support
