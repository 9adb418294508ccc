// Reading the arguments of the map commands and running them.
#include "cli/MapMain.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <map>

#include "cli/MapCommands.h"
#include "cli/WholeOutput.h"
#include "markup/ColourSpaces.h"

namespace cli {

// Serves as the footer of the generated help. The syntax is written out by hand, so an option
// added or renamed in runMapMain has to be changed here too.
const char* const kMapHelp =
    "Map strings (tintwright-cli map --help):\n"
    "  tintwright-cli map list MAP [--json] [--locale xxXX]\n"
    "      one entry a line: id, label and text (line breaks as \\n) between tabs; with --json\n"
    "      an array of {\"id\", \"comment\", \"text\", \"refs\"} in file order\n"
    "  tintwright-cli map get MAP ID        the entry's text and a line break\n"
    "  tintwright-cli map set MAP ID [TEXT | --file PATH | -] [--backup]\n"
    "      writes the entry; status 2 and the map untouched for a text the table cannot hold\n"
    "      (a line starting with \"}\", a NUL), 1 for a map that cannot be written\n"
    "  tintwright-cli map colour MAP ID... [-c COLOUR... | --preset NAME] [--space S]\n"
    "      [--alpha A] [--compact] [--skip-space] [--to-end] [--per-line] [--backup]\n"
    "      colours each entry's text as the game draws it (its codes taken out) and writes it\n"
    "  MAP is a .w3m or .w3x archive, a folder map or a .wts file. --backup copies the map to\n"
    "  MAP.bak beside it first. Only the first entry of an id is listed: the game reads no other.\n"
    "  To colour the word \"map\" itself, give it after the options or after --.\n";

namespace {

// The keys must match the names accepted by the check on --space: runMapMain looks the name up
// with at(), which throws for a key that is not there.
const std::map<std::string, markup::ColourSpace> kSpaces{{"rgb", markup::ColourSpace::Rgb},
                                                         {"oklab", markup::ColourSpace::Oklab},
                                                         {"hsv", markup::ColourSpace::Hsv}};

int usage(const std::string& message) {
    std::fprintf(stderr,
                 "tintwright-cli: %s\nRun tintwright-cli map --help for more information.\n",
                 message.c_str());
    return toInt(ExitStatus::Usage);
}

}  // namespace

// Parsing writes most arguments straight into `options`; the action, a single id, the colour space
// and the alpha are filled in afterwards. The parser keeps references to these variables, so they
// must live until parse has returned. The caller must pass at least two arguments, as the first
// two are skipped.
int runMapMain(const std::vector<std::string>& arguments) {
    MapOptions options;
    CLI::App app{"Lists, reads, writes and colours the strings of a Warcraft III map.",
                 "tintwright-cli map"};
    app.footer(kMapHelp);
    // A map is often named by an absolute path, which on Windows starts with "/" under Wine and
    // in many scripts: it is never an option. Subcommands take this from the app.
    app.allow_windows_style_options(false);
    // Exactly one subcommand must be given, which is why the choice of action after parsing can
    // take colour as its last case without a test.
    app.require_subcommand(1);

    auto* list = app.add_subcommand("list", "List the entries of the map's string table");
    list->add_option("map", options.map, "The map")->required();
    list->add_flag("--json", options.json, "Print the entries as a JSON array");

    auto* get = app.add_subcommand("get", "Print the text of an entry");
    get->add_option("map", options.map, "The map")->required();
    // Shared by get and set, of which only one can run; colour binds its list of ids directly.
    std::string id;
    get->add_option("id", id, "The entry's id")->required();

    auto* set = app.add_subcommand("set", "Write the text of an entry");
    set->add_option("map", options.map, "The map")->required();
    set->add_option("id", id, "The entry's id")->required();
    // Not required: with no words, newText turns to --file or standard input.
    set->add_option("text", options.words,
                    "The new text; several words are joined by spaces; without one, or with -, "
                    "standard input is read");
    set->add_option("--file", options.file, "Read the text from PATH")->type_name("PATH");

    auto* colour = app.add_subcommand("colour", "Colour entries as a build colours a text");
    colour->alias("color");
    colour->add_option("map", options.map, "The map")->required();
    colour->add_option("ids", options.ids, "The entries' ids")->required();
    // A vector option would otherwise go on taking the values that follow it, ids included. With
    // one value for each -c and all of them kept, "-c A -c B 5" gives the colours A and B and
    // leaves 5 as an id.
    colour->add_option("-c,--color", options.build.colours, "A colour of the gradient")
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->type_name("COLOUR");
    colour->add_option("--preset", options.build.preset, "A named gradient")->type_name("NAME");
    std::string space = "rgb";
    colour->add_option("--space", space, "rgb, oklab or hsv")
        ->check(CLI::IsMember({"rgb", "oklab", "hsv"}));
    // An int lets the range check see the number as typed; once it is known to be 0 to 255, the
    // later cast to a byte loses nothing.
    int alpha = 255;
    colour->add_option("--alpha", alpha, "The alpha byte, 0 to 255")->check(CLI::Range(0, 255));
    colour->add_flag("--compact", options.build.compact, "A code only where the colour changes");
    colour->add_flag("--skip-space", options.build.skipSpace, "Leave whitespace without a code");
    colour->add_flag("--to-end", options.build.toEnd, "The last character on the last colour");
    colour->add_flag("--per-line", options.build.perLine, "Each line its own gradient");

    for (CLI::App* command : {list, get, set, colour}) {
        command->add_option("--locale", options.locale, "The table of locale xxXX")
            ->type_name("xxXX");
    }
    // Only the commands that write the map take --backup; list and get reject it as an unknown
    // option.
    for (CLI::App* command : {set, colour}) {
        command->add_flag("--backup", options.backup, "Copy the map to MAP.bak beside it first");
    }

    // The program name and the word "map" are left out. CLI11 takes a vector of arguments last
    // first, hence the reversal; in plain order the subcommand would not be met first.
    std::vector<std::string> rest(arguments.begin() + 2, arguments.end());
    std::reverse(rest.begin(), rest.end());
    try {
        app.parse(rest);
    } catch (const CLI::CallForHelp&) {
        return toInt(writeWhole(stdout, stderr, app.help()));
    } catch (const CLI::ParseError& e) {
        return usage(e.what());
    }
    options.action = list->parsed()  ? MapAction::List
                     : get->parsed() ? MapAction::Get
                     : set->parsed() ? MapAction::Set
                                     : MapAction::Colour;
    if (!id.empty()) {
        options.ids.push_back(id);
    }
    options.build.space = kSpaces.at(space);
    options.build.alpha = static_cast<std::uint8_t>(alpha);
    return toInt(runMapCommand(options, stdin, stdout, stderr));
}

}  // namespace cli
