// Runs the app's frames as the window does, only without the sleep between them, and books the time of each
// to the scene that it shows. Images and sounds count in the frame that decodes them.
#pragma once

#include "bench/figures.hpp"
#include "bench/sampler.hpp"

#include <map>
#include <memory>
#include <optional>

namespace daybook {
class Engine;
}

namespace daybook::bench {

/// A frame, and where it went.
struct FrameSeen {
    Duration time = 0ms;
    Duration step = 0ms;
    /// Counted from the scene's entry, which is frame 0; and on the app's clock.
    long number = 0;
    Duration at = 0ms;
    FrameProfile profile;
};

struct SceneFigures {
    /// The longest: the whole frame that builds the scene and first draws it, and the steps of its fade-in.
    Duration entry = 0ms;
    /// Of every other frame: the step alone, and with its drawing until the picture is in the window.
    std::vector<Duration> steps;
    std::vector<Duration> frames;
    /// The most, in MiB.
    double memory = 0;
    /// Of all the frames after an entry; and the frame that built the scene, of the slowest entry.
    FrameSeen worst;
    FrameSeen entryFrame;
    /// Of the frames after an entry, the one whose step took longest.
    FrameSeen worstStep;
};

class Meter {
public:
    /// All book games are the same scene, and are told apart by this.
    std::string game;
    /// While false nothing is booked, and only enough frames are drawn to load every picture.
    bool isTiming = true;
    /// While true every frame is drawn, as on a device.
    bool isResting = false;

    void runFrame(Engine& engine);
    const std::map<std::string, SceneFigures>& scenes() const { return pScenes; }

private:
    std::string nameOfScene(const Engine& engine) const;

    std::map<std::string, SceneFigures> pScenes;
    std::string pShown;
    /// So far, while the scene fades in.
    std::optional<Duration> pEntry;
    long pFrame = 0;
    long pFramesShown = 0;
    FrameSeen pEntryFrame;
    std::unique_ptr<Sampler> pSampler;
};

} // namespace daybook::bench
