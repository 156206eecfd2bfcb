/*
 * Works out the jobs that the sources call for, carries them out and records the results in a
 * manifest. Planning runs in parallel over the sources, but outputs are claimed one after another,
 * and the manifest is marked before the first job starts. The jobs then run in parallel, each
 * finding its files up to date, copying them from the cache or baking them into it first. At the
 * end, files that the old manifest lists and no successful job accounts for are deleted. Failures
 * are gathered under a mutex and never stop the other jobs.
 */
#include "oven.hpp"

#include "roads.hpp"
#include "toolset.hpp"

#include <glib.h>

#include <algorithm>

namespace daybook::bake {
namespace {

// Lists each file of the data folder with the key of what it holds.
constexpr const char* kManifest = ".baked";
using Manifest = std::map<std::string, std::string>;

enum class Outcome { Failed, Baked, FromCache, UpToDate };

// One job on its way through the oven. It counts as failed until carryOut returns, so an exception
// needs no outcome of its own.
struct Task {
    fs::path source;
    Job job;
    std::string digest;
    Outcome outcome = Outcome::Failed;

    // Outputs of one job share a digest and differ by position: a sheet's picture ends in "-0" and
    // its frame list in "-1".
    std::string key(size_t output) const { return fmt::format("{}-{}", digest, output); }
};

// GLib allocates the text, so it is copied before being freed.
std::string digestOf(const std::string& recipe) {
    gchar* text = g_compute_checksum_for_string(G_CHECKSUM_SHA1, recipe.data(), gssize(recipe.size()));
    std::string digest = text;
    g_free(text);
    return digest;
}

// Without a manifest the result is empty, so nothing counts as up to date. A line that does not
// split into two cells is skipped.
Manifest readManifest(const fs::path& file) {
    Manifest manifest;
    if (fs::exists(file))
        for (const std::string& line : split(readFile(file), "\n"))
            if (const auto cells = split(line, "\t"); cells.size() == 2)
                manifest[cells[0]] = cells[1];
    return manifest;
}

class Oven {
public:
    Oven(const Content& content, const fs::path& data, const fs::path& cache)
        : pContent(content), pData(data), pCache(cache), pBefore(readManifest(data / kManifest)) {}

    Report run() {
        std::vector<Task> tasks = plan();
        forgetWhatWillChange(tasks);
        // Each call writes the outcome of its own task and of no other, so this needs no lock.
        inParallel(tasks.size(), [&](size_t i) {
            const std::string place =
                tasks[i].source.string() + ": " + tasks[i].job.outputs[0].filename().string();
            attempt(place, [&] { tasks[i].outcome = carryOut(tasks[i]); });
        });
        finish(tasks);
        return pReport;
    }

private:
    // Turns an exception into a line of the report. It is called from several threads at once,
    // hence the lock around the shared list.
    void attempt(const std::string& place, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            const std::lock_guard lock(pMutex);
            pReport.errors.push_back(fmt::format("{}: {}", place, error.what()));
        }
    }

    std::vector<Task> plan() {
        // Being part of each digest, a change in the toolset gives all jobs new keys and so bakes
        // them afresh.
        const std::string toolset = describeToolset();
        const std::vector<fs::path> sources = pContent.sources();
        // One list per source lets the threads fill them without a lock. Joining them afterwards
        // in source order means that which of two rival sources wins a claim does not depend on
        // timing.
        std::vector<std::vector<Task>> planned(sources.size());
        inParallel(sources.size(), [&](size_t i) {
            attempt(sources[i], [&] {
                for (Job& job : jobsFor(pContent, sources[i])) {
                    // Must be computed before the job is moved from on the next line.
                    const std::string digest = digestOf(toolset + job.recipe);
                    planned[i].push_back({sources[i], std::move(job), digest});
                }
            });
        });

        std::vector<Task> tasks;
        for (std::vector<Task>& ofSource : planned)
            for (Task& task : ofSource)
                attempt(task.source, [&] {
                    // Throws before the task is added, so a job with a refused output is not run
                    // at all.
                    claimOutputs(task);
                    tasks.push_back(std::move(task));
                });
        return tasks;
    }

    void claimOutputs(Task& task) {
        for (fs::path& output : task.job.outputs) {
            // Brings different spellings together, so that "a/../b.png" and "b.png" collide. It
            // also moves any ".." that leaves the folder to the front, where the next test looks
            // for it.
            output = output.lexically_normal();
            if (output.is_absolute() || *output.begin() == "..")
                throw Error("{} lies outside the data folder", output.string());
            if (const auto [claim, isNew] = pClaims.emplace(output, task.source); !isNew)
                throw Error("{} is also baked from {}", output.string(), claim->second);
        }
    }

    bool isListed(const Task& task, size_t output) const {
        const auto entry = pBefore.find(task.job.outputs[output]);
        return entry != pBefore.end() && entry->second == task.key(output);
    }

    // Should the bake be cut short, the manifest must neither vouch for a replaced file nor miss a new one.
    void forgetWhatWillChange(const std::vector<Task>& tasks) {
        // "pending" equals no key, as a key ends in a dash and a number, so after an interrupted
        // bake these files are redone. Entries for new files let a later bake delete them. From
        // here on pBefore is only read, which lets the threads share it.
        for (const Task& task : tasks)
            for (size_t i = 0; i < task.job.outputs.size(); ++i)
                if (!isListed(task, i))
                    pBefore[task.job.outputs[i]] = "pending";
        writeManifest(pBefore);
    }

    Outcome carryOut(const Task& task) const {
        const std::vector<fs::path>& outputs = task.job.outputs;
        // A digest that starts with "3f" is kept in the subfolder "3f", which spreads the results
        // over many folders.
        const auto cached = [&](size_t i) { return pCache / task.digest.substr(0, 2) / task.key(i); };
        const auto every = [&](const auto& test) {
            for (size_t i = 0; i < outputs.size(); ++i)
                if (!test(i))
                    return false;
            return true;
        };

        // The file must exist as well as be listed, so one deleted by hand is brought back.
        if (every([&](size_t i) { return isListed(task, i) && fs::exists(pData / outputs[i]); }))
            return Outcome::UpToDate;
        // A job with just some of its results in the cache is baked again as a whole.
        const bool isCached = every([&](size_t i) { return fs::exists(cached(i)); });
        if (!isCached) {
            const Baked files = task.job.make();
            // If the job makes fewer files than it has outputs, at() throws and the task fails.
            for (size_t i = 0; i < outputs.size(); ++i)
                writeFile(cached(i), files.at(i));
        }
        for (size_t i = 0; i < outputs.size(); ++i)
            writeFile(pData / outputs[i], readFile(cached(i)));
        return isCached ? Outcome::FromCache : Outcome::Baked;
    }

    void finish(const std::vector<Task>& tasks) {
        Manifest now;
        for (const Task& task : tasks) {
            pReport.baked += task.outcome == Outcome::Baked;
            pReport.fromCache += task.outcome == Outcome::FromCache;
            pReport.upToDate += task.outcome == Outcome::UpToDate;
            // A failed task lists nothing, so its earlier files are deleted below rather than left
            // behind out of date.
            for (size_t i = 0; i < task.job.outputs.size() && task.outcome != Outcome::Failed; ++i)
                now[task.job.outputs[i]] = task.key(i);
        }
        // Includes the pending entries. fs::remove returns false for a file that is not there, so
        // the count covers files that really went.
        for (const auto& [output, key] : pBefore)
            if (!now.contains(output))
                pReport.removed += fs::remove(pData / output);
        writeManifest(now);
        // The threads add errors in whatever order they fail; sorting makes the report repeatable.
        std::sort(pReport.errors.begin(), pReport.errors.end());
    }

    void writeManifest(const Manifest& manifest) const {
        std::string text;
        for (const auto& [output, key] : manifest)
            text += fmt::format("{}\t{}\n", output, key);
        writeFile(pData / kManifest, text);
    }

    const Content& pContent;
    fs::path pData;
    fs::path pCache;
    Manifest pBefore;
    // Each normalised output with the source that claimed it first.
    std::map<std::string, std::string> pClaims;
    std::mutex pMutex;
    Report pReport;
};

} // namespace

Report bakeAll(const Content& content, const fs::path& data, const fs::path& cache) {
    return Oven(content, data, cache).run();
}

} // namespace daybook::bake
