/*
 * Makes a contact sheet, a screens sheet or, when neither is asked for, a bake. The folders of the
 * checkout are filled in first and the command line overwrites them, so a run without arguments
 * still has everything it needs. Exceptions and the errors collected in the report both go through
 * printErrors, which also decides the exit code.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "tools/bake/Baker.h"
#include "tools/bake/ContactSheet.h"
#include "tools/bake/core/Cache.h"

namespace {

/// The folders of the checkout that this program was built in, as build/<preset>/bin/korvane-bake.
bake::Options checkoutOptions() {
    const auto output = engine::resourceFolder();
    // With the output in /w/build/debug/res, `build` is /w/build and the sources are in /w/res.
    const auto build = output.parent_path().parent_path();
    return {.sources = {build.parent_path() / "res"},
            .output = output,
            .glyphs = build / "glyphs/icons.json",
            .cache = bake::Cache::userFolder()};
}

/// Layers of many megabytes come and go all the time, and fresh pages for each would take a quarter of a bake.
void keepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    // Smaller blocks come from the heap, which can reuse them once freed, instead of being mapped
    // afresh. On 64-bit systems glibc takes no greater value here.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_TOP_PAD, 64 * kMegabyte);
}

int printErrors(const std::vector<std::string>& errors) {
    for (const auto& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    keepFreedMemory();
    auto options = checkoutOptions();
    std::vector<std::string> contact_sheet;
    std::vector<std::string> screens_sheet;
    CLI::App program("Bakes the sources of layouts, texts and art into the resources that the game reads.");
    program.add_option("--source", options.sources, "A folder of sources; may be repeated");
    program.add_option("--output", options.output, "The baked tree");
    program.add_option("--glyphs", options.glyphs, "The icon set");
    program.add_flag_callback(
        "--no-cache", [&] { options.cache.clear(); }, "Use no results of other checkouts");
    program.add_option("--contact-sheet", contact_sheet, "Instead of baking, show the matching pictures in a PNG file")
        ->expected(2)
        ->option_text("PATTERN FILE");
    program.add_option("--screens-sheet", screens_sheet, "Instead of baking, show the folder's pictures in a PNG file")
        ->expected(2)
        ->option_text("FOLDER FILE");
    // Returns from main by itself after --help or a wrong argument.
    CLI11_PARSE(program, argc, argv);

    if (!contact_sheet.empty()) {
        // The picture is complete before the file is written, so an error while painting leaves an
        // earlier sheet as it was.
        engine::writeFileAtomically(contact_sheet[1], bake::contactSheet(options, contact_sheet[0]).png());
        return EXIT_SUCCESS;
    }
    if (!screens_sheet.empty()) {
        engine::writeFileAtomically(screens_sheet[1], bake::screensSheet(options, screens_sheet[0]).png());
        return EXIT_SUCCESS;
    }
    const auto report = bake::bakeResources(options);
    if (!report.baked.empty() || !report.removed.empty())
        fmt::print("Resources: {} baked, {} removed\n", report.baked.size(), report.removed.size());
    return printErrors(report.errors);
} catch (const std::exception& error) {
    return printErrors({error.what()});
}
