// The file system as the map strings use it: paths in UTF-8, whole files read and written, and a
// file replaced only by renaming a finished, checked copy over it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "mapstrings/Failure.h"

namespace mapstrings {

std::filesystem::path pathOf(std::string_view utf8);
std::string utf8Of(const std::filesystem::path& path);

using BytesOrFailure = std::variant<std::string, Failure>;
BytesOrFailure readWholeFile(const std::filesystem::path& path);

// A name beside `target` for a copy on its way to replace it, unused at the time of the call.
std::filesystem::path temporaryBeside(const std::filesystem::path& target);

// Writes `bytes` to a copy beside `path`, reads it back, and renames it over `path`.
std::optional<Failure> replaceFile(const std::filesystem::path& path, std::string_view bytes);

// Renames `from` over `to` in one step; on failure `to` is as it was.
std::optional<Failure> renameOver(const std::filesystem::path& from,
                                  const std::filesystem::path& to);

// A message for an error of the system: "cannot write PATH: REASON".
std::string systemMessage(const std::string& what, const std::filesystem::path& path,
                          const std::error_code& error);

}  // namespace mapstrings
