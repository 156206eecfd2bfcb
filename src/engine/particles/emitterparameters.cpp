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

    double number(const std::string& name, double absent = 0) const {
        const auto member = pJson.find(name);
        if (member == pJson.end())
            return absent;
        if (!member->is_number())
            throw Error("\"{}\" is not a number", name);
        return member->get<double>();
    }

    Varied<double> varied(const std::string& name) const { return {number(name), number(name + "Variance")}; }
    Vec2 vector(const std::string& name) const { return {number(name + "x"), number(name + "y")}; }
    Varied<Color> variedColor(const std::string& name) const {
        return {color(name, 1), color(name + "Variance", 0)};
    }

private:
    Color color(const std::string& name, double absent) const {
        return {number(name + "Red", absent), number(name + "Green", absent), number(name + "Blue", absent),
                number(name + "Alpha", absent)};
    }

    const nlohmann::json& pJson;
};

} // namespace

EmitterParameters EmitterParameters::fromJson(const nlohmann::json& json) {
    const auto texture = json.find("textureFileName");
    if (texture == json.end() || !texture->is_string())
        throw Error("\"textureFileName\" is missing");
    const Reader read(json);
    return {
        .textureFileName = texture->get<std::string>(),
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

void EmitterParameters::setColor(Color color) {
    startColor.mean = color.withAlpha(startColor.mean.a);
    finishColor.mean = color.withAlpha(finishColor.mean.a);
}

} // namespace daybook
