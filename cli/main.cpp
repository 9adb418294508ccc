// tintwright-cli: reads its arguments with CLI11 into the options and hands them to the program.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "cli/ExitStatus.h"
#include "cli/Options.h"
#include "cli/Platform.h"
#include "cli/Program.h"
#include "cli/Version.h"
#include "markup/Presets.h"

namespace {

constexpr const char* kExitStatuses =
    "Exit status:\n"
    "  0  success\n"
    "  1  the input could not be read or the output not written\n"
    "  2  an unknown option, a bad option value or an unknown colour\n"
    "  3  the input is not UTF-8 (the message gives the byte offset)\n"
    "  4  the result is longer than --max-bytes and --fit was not given or could not help\n"
    "\n"
    "Colours are #RRGGBB, RRGGBB, AARRGGBB or a CSS colour name such as gold or teal.\n"
    "NO_COLOR in the environment turns the colour escapes of --preview off.";

const std::map<std::string, cli::Space> kSpaces{
    {"rgb", cli::Space::Rgb}, {"oklab", cli::Space::Oklab}, {"hsv", cli::Space::Hsv}};

}  // namespace

int main(int argc, char** argv) {
    cli::Options options;
    CLI::App app{
        "Writes Warcraft III text-colour markup (|cAARRGGBB...|r) for a text: one colour around "
        "the whole text, or a gradient over its characters.",
        "tintwright-cli"};
    std::string footer = "Presets:\n";
    for (const markup::Preset& preset : markup::presets()) {
        footer += "  " + std::string(preset.name) + ": " + std::string(preset.description) + "\n";
    }
    app.footer(footer + "\n" + kExitStatuses);
    app.set_version_flag("--version", "tintwright-cli " + std::string(cli::kVersion));

    app.add_option("text", options.words,
                   "The text to colour; several words are joined by spaces. Without a text, or "
                   "with -, standard input is read");
    app.add_option("--file", options.file, "Read the text from PATH")->type_name("PATH");
    app.add_option("-c,--color", options.colours,
                   "A colour of the gradient, optionally at a position from 0 to 1 "
                   "(gold@0.25); give it once for one colour around the text, again for each "
                   "further stop (up to 16)")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->type_name("COLOUR");
    auto* preset = app.add_option("--preset", options.preset,
                                  "A named gradient instead of colours: rainbow, fire, ice or gold")
                       ->type_name("NAME");
    std::string space = "rgb";
    app.add_option("--space", space, "The colour space the gradient runs through (default rgb)")
        ->check(CLI::Validator(
            [](std::string& value) {
                return kSpaces.contains(value)
                           ? std::string()
                           : "unknown colour space \"" + value + "\": use rgb, oklab or hsv";
            },
            ""))
        ->type_name("rgb|oklab|hsv");
    int alpha = 0xFF;
    app.add_option("--alpha", alpha,
                   "The alpha byte of colours written without one, 0 to 255 (default 255)")
        ->check(CLI::Range(0, 255).description(""))
        ->type_name("0..255");
    auto* html =
        app.add_flag("--html", options.html,
                     "Write HTML font tags instead of codes; with --strip or --decode, read them");
    app.add_flag("--compact", options.compact,
                 "Write a code only where the colour changes, none on whitespace")
        ->excludes(html);
    app.add_flag("--skip-space", options.skipSpace, "Leave whitespace without a code");
    app.add_flag("--per-line", options.perLine,
                 "Give each line of the input its own gradient; the line breaks stay between "
                 "the results");
    app.add_flag("--to-end", options.toEnd, "Put the last character on the last colour");
    auto* maxBytes = app.add_option("--max-bytes", options.maxBytes,
                                    "Fail when the result is longer than N bytes of UTF-8")
                         ->check(CLI::NonNegativeNumber.description(""))
                         ->type_name("N");
    app.add_flag("--fit", options.fit,
                 "Within --max-bytes, use the first form that fits: classic, compact, then "
                 "compact with near colours merged")
        ->needs(maxBytes)
        ->excludes(html);
    bool strip = false;
    bool decode = false;
    auto* stripFlag =
        app.add_flag("--strip", strip, "Print the input with its colour codes taken out");
    auto* decodeFlag = app.add_flag(
        "--decode", decode, "Print the runs of the input's markup as a table of text and colour");
    decodeFlag->excludes(stripFlag);
    app.add_flag("--json", options.json, "With --decode, print the runs as JSON")
        ->needs(decodeFlag);
    app.add_flag("--preview", options.preview,
                 "Print the result with 24-bit terminal colours the way the game draws it")
        ->excludes(stripFlag)
        ->excludes(decodeFlag);
    preset->excludes(app.get_option("--color"));

    cli::prepareStandardStreams();
    std::vector<std::string> arguments = cli::utf8Arguments(argc, argv);
    std::vector<char*> argumentPointers;
    for (std::string& argument : arguments) {
        argumentPointers.push_back(argument.data());
    }
    try {
        app.parse(static_cast<int>(argumentPointers.size()), argumentPointers.data());
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "tintwright-cli: %s\nRun with --help for more information.\n",
                     e.what());
        return cli::toInt(cli::ExitStatus::Usage);
    }

    options.space = kSpaces.at(space);
    options.alpha = static_cast<std::uint8_t>(alpha);
    options.action = strip ? cli::Action::Strip : decode ? cli::Action::Decode : cli::Action::Build;
    const char* noColor = std::getenv("NO_COLOR");
    options.noColor = noColor != nullptr && noColor[0] != '\0';
    return cli::toInt(cli::runProgram(options, stdin, stdout, stderr));
}
