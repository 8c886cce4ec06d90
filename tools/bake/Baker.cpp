/*
 * Bakes into the output tree the planned files that are missing or whose inputs have changed, and
 * deletes files that the manifest records but the plan no longer names. A matching stamp of
 * program, fonts and sources ends the bake early. Otherwise the stages fill a plan, each job's
 * digest is compared with the recorded one, and worker threads run the stale jobs, the late ones
 * last. The manifest is saved before and after that work, and exceptions end up as errors in the
 * report.
 */
#include "tools/bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <unistd.h>

#include "engine/base/Digest.h"
#include "tools/bake/core/Cache.h"
#include "tools/bake/core/Manifest.h"
#include "tools/bake/stages/Stage.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr auto kProgram = "/proc/self/exe";
constexpr unsigned kMaxThreads = 6;

struct Task {
    const std::string& name;
    const Job& job;
    std::string digest;
    bool done = false;
    std::string error;
};

std::string stampOf(const Options& options, const Sources& sources) {
    std::string stamps = fileStamp(kProgram);
    for (const auto& file : {options.glyphs, options.main_font, options.fallback_font, options.display_font})
        stamps += fileStamp(file);
    for (const auto& file : sources.all()) stamps += fileStamp(file.path);
    return engine::md5Hex(stamps);
}

/// Another baker, icon set or font may draw differently, so they are inputs of every file.
std::string versionOf(const Options& options) {
    auto identity = engine::readFile(kProgram);
    for (const auto& file : {options.glyphs, options.main_font, options.display_font}) {
        std::error_code missing;
        // With the error code, a missing file yields the largest possible size instead of an
        // exception.
        identity += fmt::format(" {}", fs::file_size(file, missing));
    }
    return engine::md5Hex(identity);
}

// access follows symbolic links, so a link whose target is gone counts as absent and is made
// again.
bool isPresent(const Path& tree, const std::string& name) {
    return ::access((tree.native() + '/' + name).c_str(), F_OK) == 0;
}

// Leaves its outcome in the task, since an exception that escaped a worker thread would end the
// program.
void run(Task& task, const Cache& cache, const Path& tree) {
    try {
        const auto file = tree / task.name;
        if (task.job.link.empty()) {
            engine::writeFileAtomically(file, cache.get(task.digest, task.job.make));
        } else {
            fs::create_directories(file.parent_path());
            // create_symlink fails if the name is taken, even by an older link.
            fs::remove(file);
            fs::create_symlink(task.job.link, file);
        }
        task.done = true;
    } catch (const engine::Error& error) {
        task.error = error.what();
    } catch (const std::exception& error) {
        task.error = fmt::format("{}: {}", task.job.origin.text(), error.what());
    }
}

void runInParallel(std::vector<Task>& tasks, bool late, const Cache& cache, const Path& tree) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, which the clamp turns into 1; 16 cores give 6 workers.
    std::vector<std::jthread> workers(std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // Each index is handed out once, so no two workers touch the same task. The workers
            // are joined as the vector goes out of scope, before the counter they share.
            for (auto i = next++; i < tasks.size(); i = next++) {
                if (tasks[i].job.late == late) run(tasks[i], cache, tree);
            }
        });
    }
}

std::vector<std::string> removeUnplanned(const Plan& plan, Manifest& manifest, const Path& tree) {
    std::vector<std::string> removed;
    // Names are collected first, because erasing inside this loop would invalidate its iterator.
    for (const auto& [name, digest] : manifest.files) {
        if (!plan.jobs().contains(name)) removed.push_back(name);
    }
    for (const auto& name : removed) {
        manifest.files.erase(name);
        // The file, then each folder above it that this leaves empty.
        std::error_code not_empty;
        // The path is relative, so "a/b.png" leads to "a" and then to an empty path, which ends
        // the loop before the tree itself.
        for (Path step = name; !step.empty() && fs::remove(tree / step, not_empty);) step = step.parent_path();
    }
    return removed;
}

// The tasks refer to names and jobs inside the plan, which must outlive them.
std::vector<Task> staleTasks(const Plan& plan, const std::string& version, Manifest& manifest, const Path& tree) {
    std::vector<Task> tasks;
    for (const auto& [name, job] : plan.jobs()) {
        auto digest = engine::md5Hex(version + name + '\n' + job.inputs + job.link.string());
        auto& recorded = manifest.files[name];
        if (recorded == digest && isPresent(tree, name)) continue;
        // An empty digest matches no MD5 sum, so a task that fails or never runs is stale again
        // next time.
        recorded.clear();
        tasks.push_back({name, job, std::move(digest)});
    }
    return tasks;
}

void bakeChanges(const Options& options, Report& report) {
    const Sources sources(options.sources);
    const auto& tree = options.output;
    const auto stamp = stampOf(options, sources);
    auto manifest = Manifest::load(tree);
    const auto is_present = [&](const auto& file) { return isPresent(tree, file.first); };
    if (manifest.stamp == stamp && std::ranges::all_of(manifest.files, is_present)) return;

    const Workshop workshop(options, sources);
    Plan plan;
    for (const auto& stage : allStages()) stage->plan(workshop, plan);

    report.removed = removeUnplanned(plan, manifest, tree);
    const auto version = versionOf(options);
    auto tasks = staleTasks(plan, version, manifest, tree);
    // Saved first, so that a bake that is cut short leaves no file that looks up to date and is not.
    manifest.stamp.clear();
    manifest.save(tree);

    const Cache cache(options.cache, version);
    runInParallel(tasks, false, cache, tree);
    // Late tasks run only if no earlier one failed. Those skipped have neither result nor error,
    // and stay stale.
    if (std::ranges::all_of(tasks, &std::string::empty, &Task::error)) runInParallel(tasks, true, cache, tree);
    for (const auto& task : tasks) {
        if (task.done) {
            manifest.files[task.name] = task.digest;
            report.baked.push_back(task.name);
        } else if (!task.error.empty() && std::ranges::count(report.errors, task.error) == 0) {
            report.errors.push_back(task.error);
        }
    }
    if (report.errors.empty()) manifest.stamp = stamp;
    manifest.save(tree);
}

}  // namespace

Report bakeResources(const Options& options) {
    Report report;
    try {
        bakeChanges(options, report);
    } catch (const std::exception& error) {
        // The report was filled by reference, so removals noted before the exception are kept.
        report.errors.emplace_back(error.what());
    }
    return report;
}

}  // namespace bake
