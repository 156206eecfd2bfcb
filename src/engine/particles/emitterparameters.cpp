/*
 * Turns a particle file into EmitterParameters. load reads the text, parses it, lays the overrides
 * over it and hands the JSON to decode, which picks out the members through a Reader. Errors of
 * the JSON library on the way leave load as an Error that names the file.
 */
#include "engine/particles/emitterparameters.hpp"

#include "engine/base/error.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace daybook {
namespace {

constexpr double kMostParticles = 5000;
/// The blend factor that leaves what is behind at full strength.
constexpr double kBlendOne = 1;

class Reader {
public:
    explicit Reader(const nlohmann::json& json) : pJson(json) {}

    // The default stands in for a missing member only. One that holds something other than a
    // number throws, and load reports the file as damaged.
    double number(const std::string& name, double absent = 0) const { return pJson.value(name, absent); }

    // Relies on the file's naming: "speed" goes with "speedVariance".
    Varied<double> varied(const std::string& name) const { return {number(name), number(name + "Variance")}; }
    Vec2 vector(const std::string& name) const { return {number(name + "x"), number(name + "y")}; }
    Varied<Color> variedColor(const std::string& name) const {
        // An absent mean is opaque white and an absent variance 0, so a file without colours gives
        // plain white particles.
        return {color(name, 1), color(name + "Variance", 0)};
    }

private:
    Color color(const std::string& name, double absent) const {
        return {number(name + "Red", absent), number(name + "Green", absent), number(name + "Blue", absent),
                number(name + "Alpha", absent)};
    }

    // Only a reference, so a Reader must not outlive the JSON it reads.
    const nlohmann::json& pJson;
};

EmitterParameters decode(const nlohmann::json& json) {
    using Motion = EmitterParameters::Motion;
    const Reader read(json);
    // Only the texture's name is required; at() throws without it. The particle count is clamped
    // before the cast, which is undefined for a double beyond int's range, and then loses its
    // fraction: 12.9 becomes 12. The acceleration variances have shortened names, so varied()
    // cannot fetch them. A radial effect runs from maxRadius to minRadius, and every emitterType
    // but 0 counts as radial.
    return {
        .textureFileName = json.at("textureFileName").get<std::string>(),
        .additive = read.number("blendFuncDestination") == kBlendOne,
        .maxParticles = static_cast<int>(std::clamp(read.number("maxParticles"), 0.0, kMostParticles)),
        .duration = read.number("duration", -1),
        .lifespan = read.varied("particleLifespan"),
        .angle = read.varied("angle"),
        .startSize = read.varied("startParticleSize"),
        .finishSize = read.varied("finishParticleSize"),
        .startRotation = read.varied("rotationStart"),
        .finishRotation = read.varied("rotationEnd"),
        .startColor = read.variedColor("startColor"),
        .finishColor = read.variedColor("finishColor"),
        .motion = read.number("emitterType") == 0 ? Motion::Gravity : Motion::Radial,
        .sourceVariance = read.vector("sourcePositionVariance"),
        .gravity = read.vector("gravity"),
        .speed = read.varied("speed"),
        .radialAcceleration = {read.number("radialAcceleration"), read.number("radialAccelVariance")},
        .tangentialAcceleration = {read.number("tangentialAcceleration"),
                                   read.number("tangentialAccelVariance")},
        .startRadius = read.varied("maxRadius"),
        .finishRadius = read.varied("minRadius"),
        .rotatePerSecond = read.varied("rotatePerSecond"),
    };
}

} // namespace

EmitterParameters EmitterParameters::load(const Files& files, const File& file, const Overrides& overrides) {
    const auto text = files.read(file);
    if (!text)
        throw Error("The particle file {} is missing", file.name);
    try {
        auto json = nlohmann::json::parse(*text);
        // Replaces a member or adds one that the file lacks, and the last override of a name wins.
        // This has to happen before decoding, so that overrides go through the same clamps and
        // defaults.
        for (const auto& [member, value] : overrides)
            json[member] = value;
        return decode(json);
    } catch (const nlohmann::json::exception& failure) {
        throw Error("The particle file {} is damaged: {}", file.name, failure.what());
    }
}

void EmitterParameters::setColor(Color color) {
    // The alpha of `color` is ignored. The variances stay as well, so particles can still differ
    // in shade.
    startColor.mean = color.withAlpha(startColor.mean.a);
    finishColor.mean = color.withAlpha(finishColor.mean.a);
}

} // namespace daybook
