#include "app/PlatformArguments.h"

#include <cstddef>

namespace app {
namespace {

constexpr const char* kPlugin = "windows";
constexpr const char* kWithFreeType = "windows:fontengine=freetype";

}  // namespace

std::vector<std::string> withFreeTypeOnWindows(std::vector<std::string> arguments,
                                               bool platformFromEnvironment) {
    if (platformFromEnvironment || arguments.empty()) {
        return arguments;
    }
    // Qt takes the platform from "-platform NAME" (or "--platform NAME"); the last one counts. A
    // bare plugin name gets the font engine; a name with options of its own is left as chosen.
    std::size_t last = 0;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "-platform" || arguments[i] == "--platform") {
            last = i + 1;
        }
    }
    if (last == 0) {
        arguments.insert(arguments.begin() + 1, {"-platform", kWithFreeType});
    } else if (arguments[last] == kPlugin) {
        arguments[last] = kWithFreeType;
    }
    return arguments;
}

}  // namespace app
