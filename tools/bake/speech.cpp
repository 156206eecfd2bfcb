/*
 * Turns one language's table of lines into jobs that make MP3 files. speechJobs finds the voice by
 * the source's file name and gives each line a job that runs speak, levels the result and encodes
 * it. It then goes through the tables of all the languages, so that a line absent from this one
 * gets a job too, one that fails with a message.
 */
#include "speech.hpp"

#include "synth.hpp"
#include "workbench.hpp"

#include <algorithm>
#include <set>

namespace daybook::bake {
namespace {

constexpr double kSpeechLevel = -14;
constexpr int kSpeechQuality = 7;

struct Language {
    const char* code;
    const char* voice;
};

constexpr Language kLanguages[] = {{"en", "slt"},   {"es", "es+f3"}, {"la", "es-419+f3"}, {"de", "de+f3"},
                                   {"fr", "fr+f3"}, {"it", "it+f3"}, {"pt", "pt-br+f3"},  {"ru", "ru+f3"}};

struct Line {
    fs::path folder;
    std::string file;
    std::string text;

    // `birds`, `de` and `owl.mp3` give birds/de/owl.mp3. Tables are matched by folder and file,
    // never by their text.
    fs::path output(const std::string& language) const { return folder / language / file; }
};

std::vector<Line> readTable(const Content& content, const fs::path& table) {
    std::vector<Line> lines;
    // Unset until the first header, so a line above any [folder] is refused.
    std::optional<std::string> folder;
    for (const std::string& row : split(content.read(table), "\n")) {
        if (row.starts_with('#'))
            continue;
        if (row.starts_with('[')) {
            folder = row.substr(1, row.find(']') - 1);
            continue;
        }
        const std::vector<std::string> cells = split(row, "|");
        if (!folder || cells.size() != 2 || !cells[0].ends_with(".mp3"))
            throw Error("\"{}\" in {} is not \"file.mp3 | text\" under a [folder]", row, table.string());
        lines.push_back({*folder, cells[0], cells[1]});
    }
    return lines;
}

// Most of flite's voice lies lower than a tablet's speaker reaches.
Sound brightened(Sound voice) {
    filter(voice, Pass::High, {{220}}, 0.7);
    // Copied after the high pass, so the band that is added back at 1.5 times does not bring the
    // lows with it. The sum may pass full scale.
    Sound presence = voice;
    filter(presence, Pass::Band, {{2800}}, 0.6);
    voice.mix(presence, 0, 1.5);
    return voice;
}

Job spoken(const Line& line, const Language& language) {
    // The voice and the words are both in the job's text, so changing either changes it. `[=]`
    // copies the line, whose table is gone by the time the work runs.
    return {{line.output(language.code)}, fmt::format("speech {} {}", language.voice, line.text), [=] {
                return Baked{
                    encodeMp3(levelled(speak(language.voice, line.text), kSpeechLevel), kSpeechQuality)};
            }};
}

// Fails alone, so that the table's other lines are still baked.
Job lacking(const fs::path& output, const fs::path& otherTable) {
    return {{output}, "lacking", [=]() -> Baked {
                throw Error("the line is missing, though {} has it", otherTable.string());
            }};
}

} // namespace

Sound speak(const std::string& voice, const std::string& text) {
    const Workbench bench;
    const std::string wav = bench.file("line.wav");
    if (voice == "slt") {
        bench.run({"flite", "-voice", voice, "--setf", "duration_stretch=1.1", "-t", text, "-o", wav});
        return trimmed(brightened(decodeWav(readFile(wav))));
    }
    // The `--` keeps a text that begins with a dash from being taken for an option.
    bench.run({"espeak-ng", "-v", voice, "-s", "140", "-a", "70", "-b", "1", "-w", wav, "--", text});
    return trimmed(decodeWav(readFile(wav)));
}

std::vector<Job> speechJobs(const Content& content, const fs::path& source) {
    const auto language = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                       [&](const Language& known) { return source.stem() == known.code; });
    if (language == std::end(kLanguages))
        throw Error("there is no voice for this language");

    std::vector<Job> jobs;
    std::set<fs::path> outputs;
    for (const Line& line : readTable(content, source)) {
        outputs.insert(line.output(language->code));
        jobs.push_back(spoken(line, *language));
    }
    // The source's own table comes round again here but adds nothing, as its outputs are already
    // in the set.
    for (const Language& other : kLanguages) {
        const fs::path table = source.parent_path() / fmt::format("{}.txt", other.code);
        if (!content.has(table))
            throw Error("{} is missing", table.string());
        // insert tells whether the path is new, so a line lacking here but found in three other
        // tables gets one job, which names the first of them.
        for (const Line& line : readTable(content, table))
            if (outputs.insert(line.output(language->code)).second)
                jobs.push_back(lacking(line.output(language->code), table));
    }
    return jobs;
}

} // namespace daybook::bake
