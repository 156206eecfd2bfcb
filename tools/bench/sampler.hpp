// Where the thread that runs the frames spends its time: a glance at its stack every millisecond of wall
// time, kept for a frame at a time. A glance stands for the time since the one before it, so that time in
// which the thread waited, or the machine let others run, counts where the thread stood meanwhile.
#pragma once

#include "bench/figures.hpp"
#include "engine/base/noncopyable.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace daybook::bench {

struct Glance {
    static constexpr std::size_t kDepth = 10;
    /// Since the glance before, or since the frame began; summed over the frame's glances at this place.
    Duration weight;
    /// Of that, how long the thread ran.
    Duration ran;
    bool isDrawing = false;
    /// Where it stood, innermost first, then the callers that lie in this program; the rest are 0.
    std::array<std::uintptr_t, kDepth> stack{};
};

/// One frame, as seen by the sampler.
struct FrameProfile {
    std::vector<Glance> glances;
    /// On the processor, of the thread that runs the frames and of the whole process.
    Duration threadTime;
    Duration processTime;
};

/// Only one at a time, on the thread that runs the frames.
class Sampler : NonCopyable {
public:
    Sampler();
    ~Sampler();

    void beginFrame();
    /// From now until the end of the frame, the glances are of its drawing.
    void beginDrawing();
    /// Of the frame that began last.
    FrameProfile endFrame() const;

private:
    Duration pThreadStart{};
    Duration pProcessStart{};
};

/// The frame's heaviest ways through the program, a line each: the time, and of it the time that the thread
/// ran; whether it was in the step or the drawing; and the functions from the innermost outwards.
std::vector<std::string> describe(const FrameProfile& profile, std::size_t lines);

} // namespace daybook::bench
