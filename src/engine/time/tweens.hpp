// Runs every tween. Start one with `DisplayObject::to` or `Owner::tween`.
#pragma once

#include "engine/base/handle.hpp"
#include "engine/time/tween.hpp"

#include <string_view>

namespace daybook {

class DisplayObject;
class Engine;

class Tweens {
public:
    explicit Tweens(Engine& engine) : pEngine(engine) {}

    std::shared_ptr<Task> start(DisplayObject& target, Tween tween);
    void cancel(const DisplayObject& target);
    void cancel(std::string_view tag);
    /// Those of `target` that carry `tag`.
    void cancel(const DisplayObject& target, std::string_view tag);
    void cancelAll();

    void update();

private:
    class Running;

    Engine& pEngine;
    std::vector<std::shared_ptr<Running>> pRunning;
};

} // namespace daybook
