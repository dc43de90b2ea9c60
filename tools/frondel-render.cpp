// frondel-render: grows a leaf file into SVG and PNG images without a window.
#include "LeafFile.h"
#include "LeafFileCheck.h"
#include "LeafXml.h"
#include "render/FileWatch.h"
#include "render/LeafRenderer.h"
#include "render/RenderOptions.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Turns the command line into a check that only lists warnings, a single render, or a render
// repeated after saves. Help and version are answered before the leaf file is touched. A render
// loads the document, writes the document outputs, then the variants and last the sheet, and stops
// at the first step that fails. Runs return an exit code instead of exiting, so main can still
// flush standard output and turn a lost write into a failure.
constexpr int kExitOutput = 1;
constexpr int kExitUsage = 2;
constexpr int kExitWarnings = 3;
constexpr int kExitLeafFile = 255;

// Cut to 32 bits, the count wraps after 2^32 ms, about 49.7 days. A steady clock has no fixed
// starting point, so the value is not a time of day.
std::uint32_t ClockMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void ShowProgress(int done, int total) {
    const int width = 40;
    // A total of zero shows a full bar and avoids a division by zero. With 3 of 8 done, 3 * 40 / 8
    // gives 15 marks and 25 blanks.
    int filled = total > 0 ? done * width / total : width;
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(filled, '#').c_str(),
                 std::string(width - filled, ' ').c_str(), done, total);
    // The carriage return redraws the same line on each call; only the last one moves on, so later
    // messages start on a fresh line.
    if (done == total)
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

// The reader's message, each line marked as ours.
void PrintLoadError(const std::string& error) {
    std::string text = error;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        // A length of npos means "to the end", so a last line without a newline is still printed
        // whole.
        std::string line = text.substr(at, end == std::string::npos ? end : end - at);
        if (!line.empty())
            std::fprintf(stderr, "frondel-render: %s\n", line.c_str());
        at = end == std::string::npos ? text.size() : end + 1;
    }
}

// --check: one line per warning on standard output, "FILE:LINE: what; used instead".
int RunCheck(const RenderOptions& options) {
    xml::LeafXmlResult parsed = OpenLeafFile(options.leafFile);
    if (!parsed.Ok()) {
        PrintLoadError(parsed.message);
        return kExitLeafFile;
    }
    std::vector<LeafFileWarning> warnings = CheckLeafFile(parsed.element);
    for (const LeafFileWarning& w : warnings)
        std::printf("%s:%d: %s; %s\n", options.leafFile.c_str(), w.line, w.what.c_str(),
                    w.instead.c_str());
    return warnings.empty() ? 0 : kExitWarnings;
}

// Loads the leaf file and writes every output once; the exit code of that run.
int RenderOnce(const RenderOptions& options) {
    LeafLoadResult loaded = OpenDocument(options.leafFile, ClockMilliseconds());
    if (!loaded.document) {
        PrintLoadError(loaded.error);
        return kExitLeafFile;
    }
    // Without a given seed the clock supplies one, read anew for each render of a watch run.
    std::uint32_t seed = options.seed.value_or(ClockMilliseconds());
    LeafRenderer renderer(*loaded.document, options);
    RenderStatus status = renderer.WriteDocumentOutputs();
    if (status != RenderStatus::Done)
        return status == RenderStatus::UsageError ? kExitUsage : kExitOutput;
    // The bar is redrawn in place, which suits only a terminal; a redirected error stream gets
    // none of it.
    bool progress = options.variants > 1 && !options.watch && ::isatty(STDERR_FILENO);
    // A failure here has two causes: a sheet that was refused counts as a usage error, the rest as
    // an output error.
    if (!renderer.RenderVariants(seed, options.variants, [&](int done) {
            if (progress)
                ShowProgress(done, options.variants);
        }))
        return renderer.SheetRefused() ? kExitUsage : kExitOutput;
    if (!renderer.WriteSheet())
        return kExitOutput;
    if (options.watch) {
        std::string files;
        for (const std::string& file : renderer.Written())
            files += " " + file;
        std::printf("frondel-render: rendered %s (seed %u, %d stems):%s\n",
                    options.leafFile.c_str(), seed, renderer.LastStemCount(), files.c_str());
        // Standard output is usually buffered in blocks when piped, and a watch run keeps waiting,
        // so without this the line could stay unseen.
        std::fflush(stdout);
    }
    return 0;
}

// --watch: a render now and after every save, until interrupted. A failed render is
// reported and waited out; the next save may mend it.
int RunWatch(const RenderOptions& options) {
    FileWatch watch(options.leafFile);
    if (!watch.Error().empty()) {
        std::fprintf(stderr, "frondel-render: cannot watch %s\n", watch.Error().c_str());
        return kExitOutput;
    }
    int code = RenderOnce(options);
    // The options stay the same between saves, so a usage error in the first render ends the run.
    if (code == kExitUsage)
        return code;
    while (watch.WaitForSave())
        RenderOnce(options);
    return 0;
}

int Run(int argc, char** argv) {
    ParsedOptions parsed = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "frondel-render: %s (try --help)\n", parsed.error.c_str());
        return kExitUsage;
    }
    const RenderOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(RenderUsage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("frondel-render %s\n", FRONDEL_VERSION);
        return 0;
    }
    for (const std::string& warning : options.warnings)
        std::fprintf(stderr, "frondel-render: warning: %s\n", warning.c_str());
    // Check is tested before watch: with both given, the file is checked once and nothing is
    // rendered.
    if (options.check)
        return RunCheck(options);
    if (options.watch)
        return RunWatch(options);
    return RenderOnce(options);
}

// What reached standard output must all have arrived: a full disk or a closed file fails the run.
int CheckStandardOutput(int code) {
    // The flush catches text still in the buffer, ferror an earlier failed write. Either one
    // replaces the run's own code, even 3 or 255.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return code;
    std::fprintf(stderr, "frondel-render: cannot write standard output: %s\n",
                 std::strerror(errno));
    return kExitOutput;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return CheckStandardOutput(Run(argc, argv));
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "frondel-render: out of memory\n");
        return kExitOutput;
    }
}
