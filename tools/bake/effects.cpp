/*
 * Turns each recipe whose name ends in .mp3 into a job that cooks and encodes one sound. For every
 * layer, Cook makes a raw sound, filters and shapes it, brings its peak to full scale and mixes it
 * in as often as the layer asks; a use layer takes the same path for a recipe inside it. One
 * random generator serves the whole effect, so the order of the layers and of the draws is part of
 * the result. bake then trims or loops the mix and sets its level.
 */
#include "effects.hpp"

#include "recipe.hpp"
#include "speech.hpp"
#include "tunes.hpp"

#include <cctype>
#include <cmath>
#include <random>

namespace daybook::bake {
namespace {

constexpr double kEffectLevel = -17;
// A loop goes on behind everything else.
constexpr double kLoopLevel = -23;
constexpr int kEffectQuality = 4;

template <class Value>
Value named(const std::string& name, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    std::string names;
    for (const auto& [choice, value] : choices) {
        if (choice == name)
            return value;
        names += fmt::format(" {}", choice);
    }
    throw Error("\"{}\" is none of:{}", name, names);
}

// A value that begins with a digit is read as a contour of numbers, anything else as one of the
// names below.
Contour envelopeOf(const Phrase& layer, const std::string& usual) {
    const std::string name = layer.option("env", usual);
    if (std::isdigit(name.front()))
        return layer.contour("env", 1);
    return named<Contour>(name, {{"flat", {{1}}},
                                 {"hit", {{1, 0.55, 0.3, 0.16, 0.09, 0.045, 0.02, 0.008, 0}}},
                                 {"swell", {{0, 0.4, 0.85, 1, 0.85, 0.4, 0}}},
                                 {"soft", {{0, 1, 1, 1, 1, 0.95, 0.9, 0.8, 0.6, 0.3, 0}}}});
}

// The step is the length of an eighth in seconds: 0.125 gives 60 / 0.125 = 480 eighths a minute.
// The tempo is rounded to a whole number, so some steps are met only nearly.
Sound playNotes(const Phrase& layer, const std::string& instrument, const std::string& notes) {
    // The rest gives the last note time to ring.
    return trimmed(
        perform(
            fmt::format("X:1\nM:none\nL:1/8\nQ:1/8={}\nK:C\n%%MIDI {}\n%%MIDI beat 100 100 100 1\n{} z8\n",
                        std::lround(60 / layer.number("step", 0.125)), instrument, notes))
            .sound);
}

Sound playDrum(const Phrase& layer) {
    // The notation has no numbers for keys: "C" is middle C, and each comma lowers a note by an octave.
    constexpr int kLowestKey = 35, kHighestKey = 81, kMiddleC = 60, kOctave = 12;
    const int key = int(parseNumber(layer.word(1)));
    if (key < kLowestKey || key > kHighestKey)
        throw Error("the drums are the keys {} to {}", kLowestKey, kHighestKey);
    // Key 38 is D with two commas: 38 % 12 = 2 picks the D, and 60 / 12 - 38 / 12 = 2 sets the
    // marks. From 60 up the list runs on into the lower-case octave, where key 81 is the last
    // entry.
    const std::string name = split("C ^C D ^D E F ^F G ^G A ^A B c ^c d ^d e f ^f g ^g a", " ")
                                 .at(key < kMiddleC ? key % kOctave : key - kMiddleC);
    const std::string marks(std::max(0, kMiddleC / kOctave - key / kOctave), ',');
    return playNotes(layer, "channel 10", name + marks + "8");
}

Sound oscillate(const Phrase& layer, const std::string& usualWave) {
    const Wave wave = named<Wave>(
        layer.option("wave", usualWave),
        {{"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw}});
    return tone(parseNumber(layer.word(1)), wave, layer.contour("pitch", 440), layer.wobble("vibrato"));
}

Sound say(const Phrase& layer) {
    // Speech comes at a rate of its own. At half of kSampleRate the speed is 0.5, which doubles
    // the samples and so keeps the pitch. Only the samples are passed on, without the old rate.
    const Sound spoken = speak(layer.option("voice", "en+f4"), layer.word(1));
    return {atSpeed(spoken, double(spoken.rate) / kSampleRate).samples};
}

// Cooks one effect. Chance is seeded alike for each, so that a recipe always gives the same sound.
class Cook {
public:
    Sound effect(const Recipe& recipe) {
        Sound sound;
        for (const Recipe& layer : recipe.layers) {
            try {
                place(sound, treated(layer), layer.phrase);
            } catch (const Error& error) {
                throw Error("{}: {}", layer.phrase.text, error.what());
            }
        }
        return recipe.phrase.sox.empty() ? sound : throughSox(sound, recipe.phrase.sox);
    }

private:
    double chance() { return double(pRandom()) / pRandom.max(); }

    Sound source(const Recipe& recipe) {
        const Phrase& layer = recipe.phrase;
        const std::string& kind = layer.word(0);
        if (kind == "tone")
            return oscillate(layer, "sine");
        if (kind == "noise")
            return noise(parseNumber(layer.word(1)), pRandom());
        if (kind == "voice")
            return throat(oscillate(layer, "saw"), layer.option("vowels", "a"), layer.number("size", 1),
                          layer.number("breath", 0.1));
        if (kind == "notes")
            return playNotes(layer, fmt::format("program {}", parseNumber(layer.word(1))), layer.word(2));
        if (kind == "drum")
            return playDrum(layer);
        if (kind == "say")
            return say(layer);
        // This draws from the same generator, so a used recipe with noise or variation need not
        // sound as it does when baked alone.
        if (kind == "use")
            return effect(recipe.layers.front());
        throw Error("there is no such kind of layer");
    }

    // The layer once, filtered and shaped, with its peak at full scale.
    Sound treated(const Recipe& recipe) {
        const Phrase& layer = recipe.phrase;
        Sound sound = source(recipe);
        // The filters run in this order, whatever order the layer names them in.
        for (const auto& [name, pass] :
             {std::pair{"low", Pass::Low}, {"band", Pass::Band}, {"high", Pass::High}})
            if (layer.options.contains(name))
                filter(sound, pass, layer.contour(name, 0), pass == Pass::Band ? layer.number("q", 1) : 0.7);
        const std::string& kind = layer.word(0);
        // What `use` brings has its edges already.
        if (kind != "use" || layer.options.contains("env") || layer.options.contains("tremolo"))
            shape(sound, envelopeOf(layer, kind == "voice" ? "soft" : "flat"), layer.wobble("tremolo"));
        if (!layer.sox.empty())
            sound = throughSox(sound, layer.sox);
        // The negation also refuses a peak that is not a number, before the division below.
        if (!(sound.peak() > 0))
            throw Error("it is silent");
        sound.amplify(1 / sound.peak());
        return sound;
    }

    // With times 3, at 0.5 and every 0.2, the copies start at 0.5, 0.7 and 0.9, and progress goes
    // 0, 0.5, 1 along the contours. With over, each copy is moved by a random part of that span,
    // and progress is that part instead.
    void place(Sound& mix, const Sound& sound, const Phrase& layer) {
        const int times = int(layer.number("times", 1));
        const double vary = layer.number("vary", 0);
        double start = layer.number("at", 0);
        for (int i = 0; i < times; ++i) {
            // Each copy takes three draws even when vary is 0, so turning vary on leaves later
            // draws as they were. A vary of 0.1 changes the speed by a factor of up to 2^0.1,
            // about 1.07, either way, and takes off up to 1.2 decibels.
            const double scatter = chance();
            const double progress = layer.options.contains("over") ? scatter : i / std::max(1.0, times - 1.0);
            const double speed =
                layer.contour("speed", 1).at(progress) * std::exp2(vary * (2 * chance() - 1));
            const double gain = fromDecibels(layer.contour("gain", 0).at(progress) - 12 * vary * chance());
            const double at = start + scatter * layer.number("over", 0);
            if (at < 0)
                throw Error("it starts before the effect does");
            mix.mix(atSpeed(sound, speed), at, gain);
            start += layer.contour("every", 0).at(progress);
        }
    }

    std::mt19937 pRandom;
};

Baked bake(const Recipe& recipe) {
    const Phrase& heading = recipe.phrase;
    const Sound sound = Cook().effect(recipe);
    // An offset to the usual level: 3 gives -14 for an effect and -20 for a loop.
    const double level = heading.number("level", 0);
    return {encodeMp3(heading.options.contains("loop")
                          ? levelled(looped(sound, heading.number("loop", 0)), kLoopLevel + level)
                          : levelled(trimmed(sound), kEffectLevel + level),
                      kEffectQuality)};
}

} // namespace

// Recipes with other names give no job of their own. The lambda holds a copy, because the list of
// recipes is gone by the time make runs.
std::vector<Job> effectJobs(const Content& content, const fs::path& source) {
    std::vector<Job> jobs;
    for (const Recipe& recipe : readRecipes(content, source))
        if (const std::string& name = recipe.phrase.word(0); name.ends_with(".mp3"))
            jobs.push_back({{source.parent_path() / name}, "effect " + recipe.text(), [recipe] {
                                return bake(recipe);
                            }});
    return jobs;
}

} // namespace daybook::bake
