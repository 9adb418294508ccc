// tintwright-cli: reads its arguments with CLI11 into the options and hands them to the program.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "cli/ArgumentQuote.h"
#include "cli/DecimalArgument.h"
#include "cli/DesignOption.h"
#include "cli/ExitStatus.h"
#include "cli/MapMain.h"
#include "cli/Options.h"
#include "cli/Platform.h"
#include "cli/Program.h"
#include "cli/Utf8.h"
#include "cli/Version.h"
#include "cli/WholeOutput.h"
#include "markup/ChatLines.h"
#include "markup/ColourPlan.h"

namespace {

// The last part of the --help footer, which main joins after the presets, the chat limits and the
// map help. It is hand-written text: nothing here ties its numbers to ExitStatus or its colour
// forms to the code that reads them, so a change there needs one here.
constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  0  success\n"
    "  1  the input could not be read or the output not written, or there is not the memory\n"
    "     for the text\n"
    "  2  an unknown option, a bad option value or an unknown colour, or a result that the\n"
    "     string literal asked for cannot hold (a NUL in JASS)\n"
    "  3  the input is not UTF-8 (the message gives the byte offset)\n"
    "  4  the result is longer than --max-bytes and --fit was not given or could not help, or\n"
    "     --split cannot cut it into lines of its size\n"
    "\n"
    "Colours are #RRGGBB, RRGGBB, AARRGGBB, a CSS colour name such as gold or teal, one of the\n"
    "game's 24 player colours as player:NAME (player:red, player:lightblue, player:peanut) or\n"
    "its gold text colour game:gold. Names are read without regard to case and with their\n"
    "spaces left out: PLAYER:Light Blue is player:lightblue, Dark Red is darkred.\n"
    "A position after @ is a number from 0 to 1 in decimal digits (0, 0.25, 1).\n"
    "\n"
    "Colour spaces: rgb steps the bytes as the window does; oklab and oklch are Oklab (lightness,\n"
    "a, b and lightness, chroma, hue); lab and lch are CIELAB with the D50 white, as CSS writes\n"
    "lab() and lch(); hsl and hsv. Each stop is converted, interpolated in the space and\n"
    "converted back, each channel clamped to the sRGB gamut. A grey stop has no hue and takes\n"
    "the other stop's.\n"
    "NO_COLOR in the environment turns the colour escapes of --preview off.\n"
    "--preview and the table of --decode show what a terminal would obey (C0 controls but TAB,\n"
    "DEL, C1 controls, bidirectional formatting characters) as <U+XXXX> and \\uXXXX.";

// The keys are the exact spellings --literal accepts, in lower case only. The check of the option
// looks a value up here and main reads it with at() after the parse, so a new language needs an
// entry here, while the message and the type name of the option spell the choices out separately.
const std::map<std::string, markup::ScriptLanguage> kLanguages{
    {"jass", markup::ScriptLanguage::Jass}, {"lua", markup::ScriptLanguage::Lua}};

// Serves both the check of --space and the lookup after the parse. The default "rgb" must stay a
// key: main reads it with at() outside the try block, where a missing key would end the program by
// an exception.
const std::map<std::string, markup::ColourSpace> kSpaces{
    {"rgb", markup::ColourSpace::Rgb},     {"oklab", markup::ColourSpace::Oklab},
    {"oklch", markup::ColourSpace::Oklch}, {"lab", markup::ColourSpace::Lab},
    {"lch", markup::ColourSpace::Lch},     {"hsl", markup::ColourSpace::Hsl},
    {"hsv", markup::ColourSpace::Hsv}};
const std::map<std::string, markup::HueDirection> kHues{{"shorter", markup::HueDirection::Shorter},
                                                        {"longer", markup::HueDirection::Longer}};

// A check of CLI11 that takes a whole number in plain decimal from 0 to `largest`.
CLI::Validator decimal(std::uint64_t largest) {
    // CLI11 takes an empty string from a check as acceptance and any other as the error to show,
    // so the problem of the reading is returned as it is. The bound is captured by value because
    // the check runs during the parse, long after this function has returned.
    return CLI::Validator(
        [largest](std::string& value) { return cli::readDecimalArgument(value, largest).problem; },
        "");
}

// A whole number in plain decimal of at least `smallest`.
CLI::Validator atLeast(std::uint64_t smallest) {
    // Answers in three ways: an empty string for a good number, "less than" for a number that is
    // too small, and one of two messages for a value that could not be read.
    return CLI::Validator(
        [smallest](std::string& value) {
            // The bound is the largest int64, not the largest uint64, so that a value accepted
            // here also fits the signed count that countOf makes of it.
            const cli::DecimalArgument number =
                cli::readDecimalArgument(value, std::numeric_limits<std::int64_t>::max());
            if (!number.value) {
                // Digits alone are only too many; anything else is no number of this option.
                const bool digits =
                    !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
                // An empty value has no character outside the digits, so the search alone would
                // call it a number; the test for empty sends it to the second message. With
                // `smallest` 2, a refused "-3" gives: "-3" is not a whole number of 2 or more in
                // decimal digits.
                return digits ? number.problem
                              : "\"" + value + "\" is not a whole number of " +
                                    std::to_string(smallest) + " or more in decimal digits";
            }
            // For --steps, where `smallest` is 2, "1" gives: "1" is less than 2. "2" gives the
            // empty string and is accepted.
            return *number.value < smallest
                       ? "\"" + value + "\" is less than " + std::to_string(smallest)
                       : std::string();
        },
        "");
}

// Reads again a text that atLeast has already accepted. The optional is dereferenced without a
// test, so a text that has not passed that check, an empty one included, must not come here; the
// same upper bound in both places keeps the second reading from failing where the first succeeded.
std::int64_t countOf(const std::string& text) {
    return static_cast<std::int64_t>(
        *cli::readDecimalArgument(text, std::numeric_limits<std::int64_t>::max()).value);
}

// A flag takes no value: "--compact=1", "--per-line=no" or "-h=1" is refused rather than read as
// the flag (the parser would take "--flag=true" and even "--flag=false" as the flag given or not).
// Only the arguments before a "--" are options.
void refuseFlagValues(const CLI::App& app, const std::vector<std::string>& arguments) {
    // Starts at 1 to pass over the program's name, and stops at "--" because what follows is text
    // to colour, where "-h=1" is only words.
    for (std::size_t k = 1; k < arguments.size() && arguments[k] != "--"; ++k) {
        const std::string& argument = arguments[k];
        const std::size_t equals = argument.find('=');
        // Words of the text such as "a=b" have no leading dash and are passed over, as are options
        // written without "=".
        if (!argument.starts_with("-") || equals == std::string::npos) {
            continue;
        }
        // Only the part before the first "=" is looked up: "--compact=1" finds --compact, which
        // expects no values, and is refused, while "--space=lab" finds an option that expects one
        // and goes on. An unknown name gives nullptr and is left for the parser to report.
        const CLI::Option* option = app.get_option_no_throw(argument.substr(0, equals));
        if (option != nullptr && option->get_expected_max() == 0) {
            // A kind of CLI::ParseError, so the handler in main prints it like the parser's own
            // errors and answers with the usage status. The call therefore has to stay inside that
            // try block.
            throw CLI::ArgumentMismatch(argument.substr(0, equals) + " takes no value: " +
                                        cli::quotedArgument(argument) + " gives it one");
        }
    }
}

}  // namespace

// Declares the options with the rules between them, parses the arguments, turns the texts the
// parser stored into typed options, lets a design file add its own, and runs the program. The
// `map` command leaves before the parse.
int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A reader that goes away is an output that cannot be written: status 1 and a message, as for
    // a full disk, rather than the end by signal that would leave the exit statuses.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // The parser keeps references to this object and to the local strings and flags below and
    // writes into them during the parse, so they must all outlive app.parse.
    cli::Options options;
    CLI::App app{
        "Writes Warcraft III text-colour markup (|cAARRGGBB...|r) for a text: one colour around "
        "the whole text, or a gradient over its characters.",
        "tintwright-cli"};
    // The footer is put together before the parse because --help is answered from the parser as
    // soon as the parse ends.
    std::string footer = "Presets:\n";
    for (const markup::Preset& preset : markup::presets()) {
        footer += "  " + std::string(preset.name) + ": " + std::string(preset.description) + "\n";
    }
    footer += "\nChat lines for --split, in bytes of one line:\n";
    // The names and sources of the chat limits are UTF-16, while the help is written as UTF-8
    // bytes.
    const auto utf8Of = [](std::u16string_view text) {
        std::string bytes;
        cli::appendUtf8(text, bytes);
        return bytes;
    };
    for (const markup::ChatLimit& limit : markup::kChatLimits) {
        footer +=
            "  " + utf8Of(limit.name) + ": " + std::to_string(limit.bytes) + " (" +
            (limit.source.empty() ? std::string("unverified") : "from " + utf8Of(limit.source)) +
            ")\n";
    }
    app.footer(footer + "\n" + cli::kMapHelp + "\n" + kExitStatuses);
    app.set_version_flag("--version", "tintwright-cli " + std::string(cli::kVersion));

    // A name without dashes makes this the positional argument, and its vector collects all the
    // words that belong to no option.
    app.add_option("text", options.words,
                   "The text to colour; several words are joined by spaces. Without a text, or "
                   "with -, standard input is read");
    app.add_option("--file", options.file, "Read the text from PATH")->type_name("PATH");
    // Without allow_extra_args(false) an option that fills a vector would go on taking arguments:
    // in "-c gold Hello" the text Hello would become a second colour. TakeAll then keeps the
    // colours of repeated -c options, in their order.
    app.add_option("-c,--color", options.colours,
                   "A colour of the gradient, optionally at a position from 0 to 1 "
                   "(gold@0.25); give it once for one colour around the text, again for each "
                   "further stop (up to 16)")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->type_name("COLOUR");
    auto* presetOption =
        app.add_option("--preset", options.preset,
                       "A named gradient instead of colours: rainbow, fire, ice or gold")
            ->type_name("NAME");
    std::string space = "rgb";
    auto* spaceOption =
        app.add_option("--space", space, "The colour space the gradient runs through (default rgb)")
            ->check(CLI::Validator(
                [](std::string& value) {
                    return kSpaces.contains(value)
                               ? std::string()
                               : "unknown colour space " + cli::quotedArgument(value) +
                                     ": use rgb, oklab, oklch, lab, lch, hsl or hsv";
                },
                ""))
            ->type_name("rgb|oklab|oklch|lab|lch|hsl|hsv");
    std::string hue = "shorter";
    auto* hueOption =
        app.add_option("--hue", hue,
                       "Which way round the hue turns in oklch, lch, hsl and hsv (default "
                       "shorter)")
            ->check(CLI::Validator(
                [](std::string& value) {
                    return kHues.contains(value)
                               ? std::string()
                               : "unknown hue direction \"" + value + "\": use shorter or longer";
                },
                ""))
            ->type_name("shorter|longer");
    // Held as text so that empty means the option was not given; the number is read after the
    // parse. The step width, the byte budget and the split size are held the same way.
    std::string steps;
    auto* stepsOption =
        app.add_option("--steps", steps,
                       "Hard steps: N bands of one colour each, as equal as the text allows, the "
                       "first in the first colour and the last in the last")
            ->check(atLeast(2))
            ->type_name("N");
    // CLI11 makes an exclusion hold in both directions, so naming --steps here is enough to refuse
    // the pair whichever comes first.
    std::string stepWidth;
    auto* stepWidthOption =
        app.add_option("--step-width", stepWidth,
                       "Hard steps of K characters each, the last band in the last colour")
            ->check(atLeast(1))
            ->excludes(stepsOption)
            ->type_name("K");
    std::string alpha = "255";
    auto* alphaOption =
        app.add_option("--alpha", alpha,
                       "The alpha byte of colours written without one, 0 to 255 (default 255)")
            ->check(decimal(0xFF))
            ->type_name("0..255");
    auto* html =
        app.add_flag("--html", options.html,
                     "Write HTML font tags instead of codes; with --strip or --decode, read them");
    auto* compact = app.add_flag("--compact", options.compact,
                                 "Write a code only where the colour changes, none on whitespace")
                        ->excludes(html);
    auto* skipSpace =
        app.add_flag("--skip-space", options.skipSpace, "Leave whitespace without a code");
    app.add_flag("--per-line", options.perLine,
                 "Give each line of the input its own gradient; the line breaks stay between "
                 "the results");
    auto* toEnd =
        app.add_flag("--to-end", options.toEnd, "Put the last character on the last colour")
            ->excludes(stepsOption)
            ->excludes(stepWidthOption);
    // Zero passes the check, so "--max-bytes 0" is a budget of 0 bytes and differs from no budget,
    // which is the empty text.
    std::string maxBytesText;
    auto* maxBytes = app.add_option("--max-bytes", maxBytesText,
                                    "Fail when the result is longer than N bytes of UTF-8")
                         ->check(decimal(std::numeric_limits<std::size_t>::max()))
                         ->type_name("N");
    auto* fit = app.add_flag("--fit", options.fit,
                             "Within --max-bytes, use the finest form that fits: classic, "
                             "compact, compact with near colours merged, bands, one colour; "
                             "with --split, fit each line")
                    ->excludes(html);
    std::string splitText;
    auto* split =
        app.add_option("--split", splitText,
                       "Cut the result into lines of at most BYTES bytes of UTF-8, one per line, "
                       "each drawing on its own as its part of the whole (lobby chat 254, "
                       "Battle.net chat 223)")
            ->check(decimal(std::numeric_limits<std::size_t>::max()))
            ->excludes(html)
            ->excludes(maxBytes)
            ->type_name("BYTES");
    bool strip = false;
    bool decode = false;
    auto* stripFlag =
        app.add_flag("--strip", strip, "Print the input with its colour codes taken out");
    auto* decodeFlag = app.add_flag(
        "--decode", decode, "Print the runs of the input's markup as a table of text and colour");
    decodeFlag->excludes(stripFlag);
    app.add_flag("--json", options.json, "With --decode, print the runs as JSON")
        ->needs(decodeFlag);
    auto* previewFlag =
        app.add_flag("--preview", options.preview,
                     "Print the result with 24-bit terminal colours the way the game draws it")
            ->excludes(stripFlag)
            ->excludes(decodeFlag);
    std::string literal;
    app.add_option("--literal", literal,
                   "Write the result as a string expression of a map's script: double-quoted "
                   "literals with the language's escapes, of at most 1023 bytes each, cut only "
                   "between characters and joined with + (jass) or .. (lua, whose 100th literal "
                   "holds the rest); a NUL, which JASS cannot hold, is refused. --max-bytes and "
                   "--fit count the markup itself")
        ->check(CLI::Validator(
            [](std::string& value) {
                return kLanguages.contains(value)
                           ? std::string()
                           : "unknown script language \"" + value + "\": use jass or lua";
            },
            ""))
        ->type_name("jass|lua")
        ->excludes(stripFlag)
        ->excludes(decodeFlag)
        ->excludes(previewFlag);
    std::string designFile;
    auto* designOption =
        app.add_option("--design", designFile,
                       "A gradient design saved by the Gradient Designer: its colours, positions, "
                       "space, hue, steps, alpha and writing options, written as its Build "
                       "writes them")
            ->type_name("FILE");
    // Whatever the design itself supplies is refused beside it, so that no setting has two
    // sources. An option added for something a design holds belongs in this list too.
    for (CLI::Option* inTheDesign : {app.get_option("--color"), presetOption, spaceOption,
                                     hueOption, stepsOption, stepWidthOption, alphaOption, compact,
                                     skipSpace, toEnd, app.get_option("--per-line"), html}) {
        designOption->excludes(inTheDesign);
    }
    presetOption->excludes(app.get_option("--color"));
    // What only a build reads is refused with --strip and --decode rather than left unused.
    for (CLI::Option* buildOnly : {app.get_option("--color"), presetOption, spaceOption, hueOption,
                                   stepsOption, stepWidthOption, alphaOption, compact, skipSpace,
                                   toEnd, maxBytes, fit, split, designOption}) {
        // --html is left out of this list because --strip and --decode use it to choose which
        // markup they read.
        buildOnly->excludes(stripFlag)->excludes(decodeFlag);
    }

    // Comes before anything is written, so that the help, the version and the map commands also go
    // out through prepared streams.
    cli::prepareStandardStreams();
    std::vector<std::string> arguments = cli::utf8Arguments(argc, argv);
    // Only the very first argument names the command: "tintwright-cli -- map" still colours the
    // word map.
    if (arguments.size() >= 2 && arguments[1] == "map") {
        return cli::runMapMain(arguments);
    }
    std::vector<char*> argumentPointers;
    for (std::string& argument : arguments) {
        // The pointers lead into the strings of `arguments`, which must not be changed or moved
        // until the parse is over.
        argumentPointers.push_back(argument.data());
    }
    try {
        // Has to run before the parse, which would accept "--flag=true" without complaint.
        refuseFlagValues(app, arguments);
        app.parse(static_cast<int>(argumentPointers.size()), argumentPointers.data());
    } catch (const CLI::CallForHelp&) {
        // CLI11 reports --help and --version by throwing types derived from ParseError, so these
        // two handlers must stand before the general one, or a call for help would end as a usage
        // error.
        return cli::toInt(cli::writeWhole(stdout, stderr, app.help()));
    } catch (const CLI::CallForVersion& e) {
        return cli::toInt(cli::writeWhole(stdout, stderr, e.what() + std::string("\n")));
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "tintwright-cli: %s\nRun with --help for more information.\n",
                     cli::withArgumentsCut(e.what(), arguments).c_str());
        return cli::toInt(cli::ExitStatus::Usage);
    }

    // Checked by hand because either of two options will do, whereas needs() with both would
    // demand both.
    if (options.fit && maxBytesText.empty() && splitText.empty()) {
        std::fprintf(stderr,
                     "tintwright-cli: --fit needs --max-bytes or --split\nRun with --help for more "
                     "information.\n");
        return cli::toInt(cli::ExitStatus::Usage);
    }
    // at() finds its key here: the text is either the default or a value the option's check found
    // in the same map.
    options.space = kSpaces.at(space);
    options.hue = kHues.at(hue);
    if (!steps.empty()) {
        options.steps.count = countOf(steps);
    }
    if (!stepWidth.empty()) {
        options.steps.width = countOf(stepWidth);
    }
    if (!literal.empty()) {
        options.literal = kLanguages.at(literal);
    }
    // The bound of 0xFF, the same as in the option's check, makes the cast to a byte lossless;
    // without the option the default "255" is read.
    options.alpha = static_cast<std::uint8_t>(*cli::readDecimalArgument(alpha, 0xFF).value);
    if (!maxBytesText.empty()) {
        options.maxBytes = static_cast<std::size_t>(
            *cli::readDecimalArgument(maxBytesText, std::numeric_limits<std::size_t>::max()).value);
    }
    if (!splitText.empty()) {
        options.split = static_cast<std::size_t>(
            *cli::readDecimalArgument(splitText, std::numeric_limits<std::size_t>::max()).value);
    }
    if (!designFile.empty()) {
        // Must follow the assignments above: space, hue and alpha are set there even when their
        // options are absent, and would replace the design's values with the defaults if they ran
        // later.
        if (const cli::DesignTaken taken = cli::takeDesignFile(designFile, options);
            taken.status != cli::ExitStatus::Success) {
            std::fprintf(stderr, "tintwright-cli: %s\n", taken.problem.c_str());
            return cli::toInt(taken.status);
        }
    }
    // The parser has refused --strip together with --decode, so at most one of the two is true and
    // the order of the tests decides nothing.
    options.action = strip ? cli::Action::Strip : decode ? cli::Action::Decode : cli::Action::Build;
    const char* noColor = std::getenv("NO_COLOR");
    // A NO_COLOR that is set but empty counts as not set.
    options.noColor = noColor != nullptr && noColor[0] != '\0';
    return cli::toInt(cli::runProgram(options, stdin, stdout, stderr));
}
