/*
 * Feeds a text, taken from command-line words, a file or a stream, to a ResultWriter and puts the
 * results out through an OutputSink. readInput picks the source and pushes it chunk by chunk into
 * InputResults, which either gathers the whole text or cuts it into lines for the writer. The
 * first failure stays in status_ and keeps later lines from being written. After the last push
 * comes finish, or done when a push has failed; both flush the sink.
 */
#include "cli/InputReading.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "cli/Platform.h"
#include "cli/ProgramMessages.h"
#include "cli/TextLimit.h"

namespace cli {

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

std::string joinedWords(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty()) {
            text.push_back(' ');
        }
        text.append(word);
    }
    return text;
}

// The size of a regular file, known before it is read; nullopt for anything else.
std::optional<std::size_t> regularFileSize(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > std::numeric_limits<std::size_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(size);
}

}  // namespace

InputResults::InputResults(const Options& options, ResultWriter& writer, OutputSink& sink,
                           std::FILE* errors)
    : perLine_(options.perLine),
      endsWithBreak_(options.action != Action::Decode),
      writer_(writer),
      sink_(sink),
      errors_(errors),
      longest_(longestText()) {}

// Per-line input gathers nothing in whole_, and a size over the limit gets no memory because push
// will refuse that text anyway.
void InputResults::expect(std::size_t bytes) {
    if (!perLine_ && bytes <= longest_) {
        whole_.reserve(bytes);
    }
}

ExitStatus InputResults::push(std::string_view chunk) {
    if (!perLine_) {
        // whole_ never outgrows longest_, so the subtraction cannot wrap, whereas adding the two
        // sizes might. With a limit of 100 and 90 bytes held, a chunk of 10 fits and one of 11 is
        // refused.
        if (chunk.size() > longest_ - whole_.size()) {
            return tooLong("the text");
        }
        whole_.append(chunk);
        return ExitStatus::Success;
    }
    splitter_.push(chunk, [&](const Line& line) { take(line); });
    if (status_ == ExitStatus::Success && splitter_.openBytes() > longest_) {
        return tooLong("line " + std::to_string(lines_ + 1));
    }
    return status_;
}

ExitStatus InputResults::finish(bool fromStream) {
    if (perLine_) {
        splitter_.finish([&](const Line& line) { take(line); });
    } else {
        std::string_view text = whole_;
        // A file or stream loses one final break: "a\r\n" becomes "a", and "a\n\n" keeps one "\n".
        // Words from the command line stay as given.
        if (fromStream && text.ends_with('\n')) {
            text.remove_suffix(text.ends_with("\r\n") ? 2 : 1);
        }
        status_ = writer_.take(text, 0, "");
        if (status_ == ExitStatus::Success && endsWithBreak_) {
            status_ = sink_.endWithBreak();
        }
    }
    return done();
}

ExitStatus InputResults::done() {
    // The flush runs even after a failure, so results made before it still go out, but the earlier
    // failure is the one returned.
    const ExitStatus written = sink_.flush();
    return status_ != ExitStatus::Success ? status_ : written;
}

void InputResults::take(const Line& line) {
    // The splitter may still deliver lines of the same chunk after a failure; they are dropped
    // here.
    if (status_ == ExitStatus::Success) {
        ++lines_;
        status_ = writer_.take(line.text, line.offset, line.lineBreak);
    }
}

ExitStatus InputResults::tooLong(const std::string& what) {
    report(errors_, what + " is longer than " + std::to_string(longest_) +
                        " bytes, a quarter of the memory the program may have");
    status_ = ExitStatus::InputOutput;
    return status_;
}

ExitStatus readInput(const Options& options, std::FILE* input, std::FILE* errors,
                     InputResults& results) {
    // A lone "-" counts as no words, so the file or standard input is read. Other words take
    // precedence over a file.
    if (!options.words.empty() && options.words != std::vector<std::string>{"-"}) {
        if (results.push(joinedWords(options.words)) != ExitStatus::Success) {
            return results.done();
        }
        return results.finish(false);
    }
    std::FILE* source = input;
    const std::string name = options.file ? *options.file : "standard input";
    if (options.file) {
        source = openForReading(*options.file);
        if (source == nullptr) {
            report(errors, "cannot read " + name + ": " + std::strerror(errno));
            return ExitStatus::InputOutput;
        }
        if (const auto size = regularFileSize(*options.file)) {
            results.expect(*size);
        }
    }
    std::string chunk(kChunkBytes, '\0');
    ExitStatus status = ExitStatus::Success;
    bool readFailed = false;
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), source);
        if (got > 0) {
            status = results.push(std::string_view(chunk.data(), got));
            if (status != ExitStatus::Success) {
                break;
            }
        }
        // A short count means the end or an error, which ferror tells apart. An input of exactly
        // 64 KiB needs a second read that returns 0.
        if (got < chunk.size()) {
            if (std::ferror(source)) {
                report(errors, "cannot read " + name + ": " + std::strerror(errno));
                status = ExitStatus::InputOutput;
                readFailed = true;
            }
            break;
        }
    }
    // Only a file opened here is closed; the stream passed in stays the caller's. The read error
    // is reported before this, as fclose may change errno.
    if (options.file) {
        std::fclose(source);
    }
    if (readFailed) {
        return status;
    }
    if (status != ExitStatus::Success) {
        return results.done();
    }
    return results.finish(true);
}

}  // namespace cli
