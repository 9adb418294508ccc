// The Gradient Designer's designs kept and shared: Save Design and Open Design with files in a
// folder of the test's own (a wrong file changes nothing and says why), tintwright-cli --design
// writing what Build writes, the command line copied for each shell and run by that shell, a
// text a shell cannot carry refused, Paste command line reading each form back, and positions
// shown and copied in thousandths.
#include "MainWindowHarness.h"
#include "mainwindow/GradientDesigner.h"
#include "mainwindow/StopBar.h"
#include "markup/DesignFile.h"
#include "support/StartedProgram.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <string>

namespace {

using mainwindow::GradientDesigner;
using mainwindow::StopBar;
using test_support::WindowUnderTest;

// Reports a missing part by name and then returns the null all the same, since a function with a
// result cannot use a fatal assertion. The tests use the result directly, so this message is what
// tells which name no longer matches.
template <typename T>
T* partOf(QWidget* window, const char* name) {
    T* part = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(part, nullptr) << name;
    return part;
}

// F3 in the input box opens the designer, which is then found as a child of the main window by
// type and object name. The main window must be active before the box can take the keyboard focus.
// A caller asserts on the result, which is null if nothing opened.
GradientDesigner* openDesigner(WindowUnderTest& w) {
    w.window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    w.Text1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w.Text1, Qt::Key_F3);
    auto* designer = w.window->findChild<GradientDesigner*>(QStringLiteral("GradientDesigner"));
    EXPECT_NE(designer, nullptr);
    return designer;
}

// The file the user would name in the dialog, and how often the dialog was asked for.
struct FakeFiles {
    // An empty path plays the part of a cancelled dialog.
    QString path;
    int saves = 0;
    int opens = 0;
    GradientDesigner::FileChooser chooser() {
        // The lambda holds the address of this struct, so the struct has to stay in place and
        // alive as long as the designer may still ask for a file. It also reads path at the time
        // of the call, which lets a test change the path between clicks without setting the
        // chooser again.
        return [this](QWidget*, GradientDesigner::FileUse use) {
            // The conditional picks the counter itself and not a copy of it, so the increment
            // lands in saves or opens.
            ++(use == GradientDesigner::FileUse::Save ? saves : opens);
            return path;
        };
    }
};

// A design away from every default: three stops, one off the even spread, OkLCh the longer
// way, four steps, no code on spaces.
void makeUnusualDesign(GradientDesigner* designer) {
    // Indexes into the lists: 3 is OkLCh and 1 the longer way round, as the first test confirms
    // through the design's own values.
    partOf<QComboBox>(designer, "ColourSpace")->setCurrentIndex(3);
    partOf<QComboBox>(designer, "HueDirection")->setCurrentIndex(1);
    partOf<QSpinBox>(designer, "Steps")->setValue(4);
    partOf<QCheckBox>(designer, "SkipSpace")->setChecked(true);
    auto* bar = partOf<StopBar>(designer, "StopBar");
    bar->setFocus(Qt::TabFocusReason);
    // Insert adds a third stop to the two the designer starts with, and Shift+Left then moves it
    // off the even spread. Both keys go to the bar, which is given the focus first.
    QTest::keyClick(bar, Qt::Key_Insert);
    QTest::keyClick(bar, Qt::Key_Left, Qt::ShiftModifier);
    auto* colour = partOf<QLineEdit>(designer, "StopColour");
    const char* colours[] = {"#FF8001", "player:teal", "#2000FE"};
    for (std::size_t k = 0; k < 3; ++k) {
        // The colour field edits the selected stop, so each stop is selected before its colour is
        // entered, and Return hands the text over. The loop leaves the third stop selected, which
        // matters to tests that call moveSelectedTo afterwards.
        bar->select(k);
        colour->setText(QString::fromLatin1(colours[k]));
        QTest::keyClick(colour, Qt::Key_Return);
    }
    // The middle stop was given by name, so this checks that the field turned the name into a
    // colour before the tests build on the design.
    EXPECT_EQ(designer->design().stops[1].colour, (markup::Rgb{0x1C, 0xE6, 0xB9}));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file. The tests compare
    // with content that is not empty, so either case fails there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // The function returns nothing so that it may use fatal assertions; a failure ends the helper,
    // not the test that called it. The file is closed as the helper returns, so another reader
    // finds all the bytes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(GradientDesignerFiles, SavedDesignOpensAgainWithItsControls) {
    WindowUnderTest w;
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FakeFiles files{folder.filePath(QStringLiteral("warm.json"))};
    designer->setFileChooser(files.chooser());
    makeUnusualDesign(designer);
    const markup::GradientDesign saved = designer->design();
    ASSERT_EQ(saved.stops.size(), 3u);

    WindowUnderTest::click(partOf<QPushButton>(designer, "SaveDesign"));
    EXPECT_EQ(files.saves, 1);
    // The listing is exact, so a temporary or backup file left in the folder would fail as well.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("warm.json")})
        << "nothing is written beside the named file";
    // Reads the file with the parser directly, without the designer, so an error in saving cannot
    // be hidden by a matching one in opening.
    const markup::DesignReading reading =
        markup::readDesignFile(fileBytes(files.path).toStdString());
    ASSERT_TRUE(reading.design) << reading.problem;
    EXPECT_EQ(reading.design->stops, saved.stops);
    EXPECT_TRUE(designer->message().contains(u"Saved")) << designer->message().toStdString();

    // Back to the editors' two stops in RGB with no options, then the file again.
    WindowUnderTest::click(partOf<QPushButton>(designer, "FromEditors"));
    partOf<QComboBox>(designer, "ColourSpace")->setCurrentIndex(0);
    partOf<QComboBox>(designer, "HueDirection")->setCurrentIndex(0);
    partOf<QSpinBox>(designer, "Steps")->setValue(1);
    partOf<QCheckBox>(designer, "SkipSpace")->setChecked(false);
    // The design must differ from the saved one at this point; otherwise the comparisons after
    // Open Design would hold even if opening did nothing.
    ASSERT_NE(designer->design().stops, saved.stops);
    WindowUnderTest::click(partOf<QPushButton>(designer, "OpenDesign"));
    EXPECT_EQ(files.opens, 1);
    EXPECT_EQ(designer->design().stops, saved.stops);
    EXPECT_EQ(designer->design().space, markup::ColourSpace::Oklch);
    EXPECT_EQ(designer->design().hue, markup::HueDirection::Longer);
    EXPECT_EQ(designer->design().steps, 4);
    EXPECT_TRUE(designer->design().skipSpace);
    // The controls show the opened design, and a change of one keeps the rest of it.
    EXPECT_EQ(partOf<QComboBox>(designer, "ColourSpace")->currentIndex(), 3);
    EXPECT_EQ(partOf<QComboBox>(designer, "HueDirection")->currentIndex(), 1);
    EXPECT_EQ(partOf<QSpinBox>(designer, "Steps")->value(), 4);
    EXPECT_TRUE(partOf<QCheckBox>(designer, "SkipSpace")->isChecked());
    // Changing one control makes the designer take up its settings again. If opening had set the
    // design but left a control at its old value, that old value would come back here and spoil
    // the stops or the steps.
    partOf<QCheckBox>(designer, "CompactForm")->setChecked(true);
    EXPECT_EQ(designer->design().stops, saved.stops);
    EXPECT_EQ(designer->design().steps, 4);
}

TEST(GradientDesignerFiles, AWrongFileChangesNothingAndSaysWhy) {
    WindowUnderTest w;
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    makeUnusualDesign(designer);
    const markup::GradientDesign before = designer->design();
    // Each row is a file and a part of the message it must cause. The newer file is sound JSON
    // that also has no stops and an unknown key, yet the message must speak of the version, so the
    // version has to be judged before the content. The cut file breaks off in the middle and
    // counts as no JSON at all.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* said;
    } rows[] = {
        {"notes.txt", "shopping: milk", "it is not JSON text"},
        {"newer.json",
         R"({"format": "tintwright-design", "version": 7, "stops": [], "sparkle": true})",
         "written by a newer Tintwright"},
        {"cut.json", R"({"format": "tintwright-design", "version": 1, "stops": [)",
         "it is not JSON text"},
        {"palette.json", R"({"format": "palette", "colours": ["#FF0000"]})",
         "is not \"tintwright-design\""},
    };
    FakeFiles files;
    designer->setFileChooser(files.chooser());
    for (const auto& row : rows) {
        files.path = folder.filePath(QString::fromLatin1(row.name));
        writeFile(files.path, row.bytes);
        WindowUnderTest::click(partOf<QPushButton>(designer, "OpenDesign"));
        EXPECT_EQ(designer->design().stops, before.stops) << row.name;
        EXPECT_EQ(designer->design().space, before.space) << row.name;
        EXPECT_EQ(designer->design().steps, before.steps) << row.name;
        EXPECT_TRUE(designer->message().contains(QString::fromUtf8(row.said)))
            << row.name << ": " << designer->message().toStdString();
        // Opening must leave a refused file as it was, so its bytes are compared with the row
        // again.
        EXPECT_EQ(fileBytes(files.path), row.bytes) << row.name << " was changed";
    }
    files.path = folder.filePath(QStringLiteral("absent.json"));
    WindowUnderTest::click(partOf<QPushButton>(designer, "OpenDesign"));
    EXPECT_EQ(designer->design().stops, before.stops);
    EXPECT_TRUE(designer->message().contains(u"cannot be read"));

    // Saving into a folder that is not there says so; a cancelled dialog writes nothing.
    files.path = folder.filePath(QStringLiteral("gone/design.json"));
    WindowUnderTest::click(partOf<QPushButton>(designer, "SaveDesign"));
    EXPECT_TRUE(designer->message().contains(u"was not saved"))
        << designer->message().toStdString();
    // Taken after the failed save, so the comparison below concerns the cancelled one alone.
    // Folders are listed too, not just files.
    const QStringList written =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    files.path.clear();
    WindowUnderTest::click(partOf<QPushButton>(designer, "SaveDesign"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), written);
}

#ifdef TINTWRIGHT_CLI_PROGRAM
QString programOutput(QProcess& program, const char* what) {
    // Waits up to a minute and then expects exit code 0; otherwise the program's error output goes
    // into the message. The text is decoded as UTF-8, the encoding the comparison with the output
    // box depends on. The caller must have started the program already.
    EXPECT_TRUE(program.waitForFinished(60000)) << what;
    EXPECT_EQ(program.exitCode(), 0)
        << what << ": " << program.readAllStandardError().toStdString();
    return QString::fromUtf8(program.readAllStandardOutput());
}

// The program ends a whole text with a line break of its own.
QString withoutFinalBreak(QString output) {
    EXPECT_TRUE(output.endsWith(u'\n'));
    // Takes off one break and no more, two characters for \r\n and one for \n, so a break that
    // belongs to the text itself would remain and be compared.
    output.chop(output.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
    return output;
}

TEST(GradientDesignerFiles, TheProgramWritesWhatBuildWritesForASavedDesign) {
    WindowUnderTest w;
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FakeFiles files{folder.filePath(QStringLiteral("design.json"))};
    designer->setFileChooser(files.chooser());
    makeUnusualDesign(designer);
    // A position off the even spread that only a drag gives.
    auto* bar = partOf<StopBar>(designer, "StopBar");
    // Moves the selected stop, which makeUnusualDesign left as the third. The value has four
    // decimals, so the file and Build must agree on the position however it is rounded.
    bar->moveSelectedTo(0.3141);
    WindowUnderTest::click(partOf<QPushButton>(designer, "SaveDesign"));
    // Holds an apostrophe, a letter outside ASCII, a character that takes two UTF-16 units, and an
    // end that looks like an option.
    const QString text = QStringLiteral("Hello, it's me \u00FC\U0001F600 -x");
    w.Text1->setText(text);
    WindowUnderTest::click(partOf<QPushButton>(designer, "Build"));
    ASSERT_FALSE(w.Text2->text().isEmpty());

    QProcess program;
    ASSERT_TRUE(test_support::startedProgram(
        program, QStringLiteral(TINTWRIGHT_CLI_PROGRAM),
        {QStringLiteral("--design"), files.path, QStringLiteral("--"), text}))
        << program.errorString().toStdString();
    EXPECT_EQ(withoutFinalBreak(programOutput(program, "--design")), w.Text2->text());
}

// Each text is copied as a command line for the platform's shell and run by that shell, the
// program found on the PATH by its name as the line gives it: sh -c on Unix, a batch file run by
// cmd.exe on Windows (under Wine in the cross build).
TEST(GradientDesignerFiles, TheCopiedLineRunByItsShellWritesWhatBuildWrites) {
    WindowUnderTest w;
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    makeUnusualDesign(designer);
    // Rounds to 0.501, which the copied line must show. Build has to use the rounded position as
    // well, or the program, which sees nothing but the line, could write other colours.
    partOf<StopBar>(designer, "StopBar")->moveSelectedTo(0.5009671);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString cliFolder = QFileInfo(QStringLiteral(TINTWRIGHT_CLI_PROGRAM)).absolutePath();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The program's folder goes in front of the existing PATH, so the copied name finds this build
    // before any other program of that name.
    environment.insert(QStringLiteral("PATH"), QDir::toNativeSeparators(cliFolder) +
                                                   QDir::listSeparator() +
                                                   environment.value(QStringLiteral("PATH")));
    // Each text is a trap for careless quoting. A leading # starts a comment in sh, the second
    // text mixes quotes with characters the shells act on, a final backslash could escape a
    // closing quote, -x --per-line could pass for options, and repeated spaces would collapse
    // outside quotes.
    QStringList texts = {QStringLiteral("#FF8001"),
                         QStringLiteral("it's \"quoted\" & <tag> | (x) ^ ! $HOME `pwd` ;"),
                         QStringLiteral("a b\\"), QStringLiteral("-x --per-line"),
                         QStringLiteral("  spaced  out  ")};
#ifndef _WIN32
    // Left out on Windows because the form for cmd refuses a line break and a % sign, as the next
    // test shows.
    texts << QStringLiteral("one\ntwo") << QStringLiteral("50% \u00FC\U0001F600 \u2018q\u2019");
#endif
    for (const QString& text : texts) {
        w.Text1->setText(text);
        WindowUnderTest::click(partOf<QPushButton>(designer, "Build"));
        // Emptied on every pass, so that a copy that failed could not go unnoticed by leaving the
        // line of the text before.
        QGuiApplication::clipboard()->clear();
        WindowUnderTest::click(partOf<QPushButton>(designer, "CopyCommandLine"));
        const QString line = QGuiApplication::clipboard()->text();
        ASSERT_TRUE(line.startsWith(QStringLiteral("tintwright-cli "))) << line.toStdString();
        EXPECT_TRUE(line.contains(u"@0.501")) << line.toStdString();
        QProcess shell;
        shell.setProcessEnvironment(environment);
#ifdef _WIN32
        const QString batch = folder.filePath(QStringLiteral("line.bat"));
        // Without echo off cmd would print the command itself to the standard output, and the
        // comparison would see it beside the result. The file is overwritten on each pass.
        writeFile(batch, QStringLiteral("@echo off\r\n%1\r\n").arg(line).toUtf8());
        shell.start(QStringLiteral("cmd.exe"),
                    {QStringLiteral("/c"), QDir::toNativeSeparators(batch)});
#else
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), line});
#endif
        EXPECT_EQ(withoutFinalBreak(programOutput(shell, line.toUtf8().constData())),
                  w.Text2->text())
            << line.toStdString();
    }
}
#endif

// A text the chosen shell cannot carry is said so and nothing is copied.
TEST(GradientDesignerFiles, CopyRefusesATextTheShellCannotCarry) {
    WindowUnderTest w;
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    auto* shell = partOf<QComboBox>(designer, "CommandShell");
    // The list starts at the platform's own shell: entry 1 for cmd, and entry 0 otherwise.
    EXPECT_EQ(shell->currentIndex(), mainwindow::core::platformShell() == mainwindow::core::Shell::Cmd ? 1 : 0);
    const struct {
        int shell;
        QString text;
        const char* said;
    } rows[] = {
        {0, QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "NUL"},
        {1, QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "NUL"},
        {2, QStringLiteral("a") + QChar(0) + QStringLiteral("b"), "NUL"},
        {1, QStringLiteral("one\ntwo"), "line break"},
        {1, QStringLiteral("100%"), "% sign"},
        {2, QStringLiteral("say \"hi\""), "double quote"},
    };
    for (const auto& row : rows) {
        shell->setCurrentIndex(row.shell);
        w.Text1->setText(row.text);
        // A known content shows whether the clipboard was touched; emptying it first would not
        // tell a refused copy from one that copied nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        WindowUnderTest::click(partOf<QPushButton>(designer, "CopyCommandLine"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept")) << row.said;
        EXPECT_TRUE(designer->message().contains(QString::fromLatin1(row.said)))
            << designer->message().toStdString();
        EXPECT_TRUE(designer->message().contains(u"Nothing was copied"));
    }
}

// The line each shell's form copies comes back as the same design; a line that cannot be read
// leaves the design as it is and gives the reason.
TEST(GradientDesignerFiles, PasteReadsBackTheLineOfEachShell) {
    WindowUnderTest w;
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    makeUnusualDesign(designer);
    partOf<QCheckBox>(designer, "PerLine")->setChecked(true);
    // Taken with per line switched on as well, so it is the full design each pass has to bring
    // back.
    const markup::GradientDesign designed = designer->design();
    auto* shell = partOf<QComboBox>(designer, "CommandShell");
    w.Text1->setText(QStringLiteral("it's & \u00FC"));
    for (int form = 0; form < shell->count(); ++form) {
        shell->setCurrentIndex(form);
        WindowUnderTest::click(partOf<QPushButton>(designer, "CopyCommandLine"));
        const QString copied = QGuiApplication::clipboard()->text();
        // Moves the stops and the colour space away from the design, so that pasting has something
        // to restore. The steps and the two options are not touched by a control here; their
        // checks show that pasting does not lose them.
        WindowUnderTest::click(partOf<QPushButton>(designer, "FromEditors"));
        partOf<QComboBox>(designer, "ColourSpace")->setCurrentIndex(0);
        ASSERT_NE(designer->design().stops, designed.stops);
        QGuiApplication::clipboard()->setText(copied);
        WindowUnderTest::click(partOf<QPushButton>(designer, "PasteCommandLine"));
        EXPECT_EQ(designer->design().stops, designed.stops) << copied.toStdString();
        EXPECT_EQ(designer->design().space, designed.space) << copied.toStdString();
        EXPECT_EQ(designer->design().steps, designed.steps) << copied.toStdString();
        EXPECT_TRUE(designer->design().perLine && designer->design().skipSpace);
        EXPECT_EQ(partOf<QComboBox>(designer, "ColourSpace")->currentIndex(), 3);
    }

    // Each line breaks a rule of the form chosen with it: ; and & outside quotes would start a
    // second command, and $colour would be replaced by the shell. The lines are only ever read as
    // text and never run, and the reason has to name what stopped the reading.
    const struct {
        int shell;
        QString line;
        const char* said;
    } refused[] = {
        {0, QStringLiteral("tintwright-cli -c red x; rm -rf ~"), "unquoted ;"},
        {0, QStringLiteral("tintwright-cli -c red --fit x"), "--fit is not an option"},
        {1, QStringLiteral("tintwright-cli -c red x & del y"), "unescaped &"},
        {2, QStringLiteral("tintwright-cli -c $colour x"), "outside single quotes"},
        {0, QStringLiteral("echo hello"), "does not start with tintwright-cli"},
    };
    for (const auto& row : refused) {
        shell->setCurrentIndex(row.shell);
        QGuiApplication::clipboard()->setText(row.line);
        WindowUnderTest::click(partOf<QPushButton>(designer, "PasteCommandLine"));
        // The last pass of the loop above left the design as it was designed, so equality here
        // means that the refused line changed nothing.
        EXPECT_EQ(designer->design().stops, designed.stops) << row.said;
        EXPECT_TRUE(designer->message().contains(QString::fromLatin1(row.said)))
            << designer->message().toStdString();
    }
}

// A drag, a reverse and an even spread all give positions that are shown and copied with at
// most three decimals, and the shown position is the one built.
TEST(GradientDesignerFiles, PositionsAreShownAndCopiedInThousandths) {
    WindowUnderTest w;
    GradientDesigner* designer = openDesigner(w);
    ASSERT_NE(designer, nullptr);
    auto* bar = partOf<StopBar>(designer, "StopBar");
    auto* position = partOf<QLineEdit>(designer, "StopPosition");
    // Accepts 0, 1 and up to three decimals after either, so 0.25 and 0.333 match and 0.3333 does
    // not.
    const QRegularExpression thousandths(QStringLiteral("^(0|1)(\\.\\d{1,3})?$"));
    bar->setFocus(Qt::TabFocusReason);
    // Two inserts give four stops, so stop 1 is an inner one that can be dragged, and an even
    // spread puts it at a third.
    QTest::keyClick(bar, Qt::Key_Insert);
    QTest::keyClick(bar, Qt::Key_Insert);
    // Two places on the strip whose share of the width is seldom a whole thousandth, so the
    // position has to be rounded to pass.
    for (int x : {bar->strip().left + 7, bar->strip().left + bar->strip().width / 3}) {
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, bar->handleRect(1).center());
        QTest::mouseMove(bar, {x, bar->handleRect(1).center().y()});
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier,
                            {x, bar->handleRect(1).center().y()});
        EXPECT_TRUE(thousandths.match(position->text()).hasMatch())
            << position->text().toStdString();
        // An exact comparison of doubles on purpose: the design must hold the very number that the
        // shown text stands for, not a longer one that is merely displayed in short form. The
        // index comes from the bar, because the dragged stop is the selected one.
        EXPECT_EQ(position->text().toDouble(), designer->design().stops[bar->selected()].position);
    }
    // Mirroring a position is arithmetic on binary fractions and can bring back a long row of
    // decimals, so the copied line is searched for four or more.
    WindowUnderTest::click(partOf<QPushButton>(designer, "Reverse"));
    w.Text1->setText(QStringLiteral("x"));
    WindowUnderTest::click(partOf<QPushButton>(designer, "CopyCommandLine"));
    const QString copied = QGuiApplication::clipboard()->text();
    const QRegularExpression longPosition(QStringLiteral("@\\d\\.\\d{4,}"));
    EXPECT_FALSE(longPosition.match(copied).hasMatch()) << copied.toStdString();
    // Without this the search for long positions would also succeed on a line that gives no
    // positions at all.
    EXPECT_TRUE(copied.contains(u'@')) << copied.toStdString();
    WindowUnderTest::click(partOf<QPushButton>(designer, "SpreadEvenly"));
    bar->select(1);
    // Four stops spread evenly lie a third apart, so stop 1 is at 1/3 and is shown as 0.333.
    EXPECT_EQ(position->text(), QStringLiteral("0.333"));
}

}  // namespace
