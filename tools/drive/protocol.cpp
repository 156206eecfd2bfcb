/*
 * Reads commands line by line, has the driver carry them out and answers each with one line of
 * JSON. serve wraps the line in Words, obey picks the action by the first word and puts any extra
 * results aside, and stateOf adds the clock, the scene and the errors. Words checks the grammar as
 * it reads, so an argument is refused before the driver is asked to act on it.
 */
#include "drive/protocol.hpp"

#include "drive/driver.hpp"
#include "engine/display/text.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

namespace daybook {

const char* const kCommandSummary =
    R"(Commands, one a line on standard input; positions are content coordinates:
  wait MS                     run frames for that long
  down|move|up X Y [FINGER]   one touch phase, then one frame
  tap X Y                     down, then up
  tilt X Y                    gravity from now on
  shake                       one shake
  key back                    the back key
  goto SCENE                  change scene by name
  objects                     list what is visible, back to front
  sounds                      list the files started since the last "sounds"
  shot FILE.png               draw the screen into a file
Each is answered by a line of JSON. The exit status is 1 when an answer held an error.)";

namespace {

using Json = nlohmann::ordered_json;

/// The words of a command, which throws when they are not what is asked for.
class Words {
public:
    explicit Words(const std::string& line) : pLine(line), pStream(line) {}

    // Skips blanks first, so a line of nothing but spaces is at its end from the start.
    bool atEnd() { return (pStream >> std::ws).eof(); }

    std::string word() {
        std::string text;
        require(static_cast<bool>(pStream >> text));
        return text;
    }

    /// All that is left, which may hold blanks.
    std::string rest() {
        std::string text;
        require(!atEnd() && std::getline(pStream, text));
        // Cuts blanks at the end, and the carriage return of a Windows line: "my shot.png \r"
        // gives "my shot.png".
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    template <class T = double>
    T number() {
        const std::string text = word();
        T value{};
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end must be the string's
        // closing zero: "12px" stops at the p and is refused. It also reads "inf" and "nan", which
        // isfinite turns away.
        require(failure == std::errc{} && *end == '\0' && std::isfinite(value));
        return value;
    }

    // Braces evaluate from left to right, so X is read before Y; the arguments of a function call
    // would have no such order.
    Vec2 point() { return {number(), number()}; }

    /// Hands `value` on, if nothing follows it.
    template <class T>
    T last(T value) {
        require(atEnd());
        return value;
    }

    void require(bool isUnderstood) const {
        if (!isUnderstood)
            throw Error("Command not understood: {}", pLine);
    }

private:
    std::string pLine;
    std::istringstream pStream;
};

Json describe(const Ref<DisplayObject>& object) {
    const auto tidy = [](double value) { return std::round(value * 100) / 100; };
    const Bounds bounds = object->contentBounds();
    Json entry{{"name", object->name},
               {"x", tidy(bounds.center().x)},
               {"y", tidy(bounds.center().y)},
               {"w", tidy(bounds.width())},
               {"h", tidy(bounds.height())}};
    if (const auto text = object.as<Text>())
        entry["text"] = text->text();
    return entry;
}

void touch(Driver& driver, void (Driver::*phase)(Vec2, int), Words& words) {
    const Vec2 at = words.point();
    (driver.*phase)(at, words.atEnd() ? 0 : words.last(words.number<int>()));
}

/// Adds to `extras` what only this command's answer holds.
void obey(Driver& driver, Words& words, Json& extras) {
    const std::string verb = words.word();
    if (verb == "wait") {
        const Duration time{words.last(words.number())};
        words.require(time >= 0ms);
        driver.wait(time);
    } else if (verb == "down") {
        touch(driver, &Driver::down, words);
    } else if (verb == "move") {
        touch(driver, &Driver::move, words);
    } else if (verb == "up") {
        touch(driver, &Driver::up, words);
    } else if (verb == "tap") {
        driver.tap(words.last(words.point()));
    } else if (verb == "tilt") {
        driver.tilt(words.last(words.point()));
    } else if (verb == "shake" && words.atEnd()) {
        // Surplus words make this test fail. The line then falls through to the last branch, which
        // refuses every verb but "shot".
        driver.shake();
    } else if (verb == "key" && words.rest() == "back") {
        driver.pressBack();
    } else if (verb == "goto") {
        driver.gotoScene(words.last(words.word()));
    } else if (verb == "objects" && words.atEnd()) {
        extras["objects"] = Json::array();
        for (const auto& object : driver.objects())
            extras["objects"].push_back(describe(object));
    } else if (verb == "sounds" && words.atEnd()) {
        extras["sounds"] = driver.takeSounds();
    } else {
        words.require(verb == "shot");
        driver.shot(words.rest());
    }
}

Json stateOf(Driver& driver) {
    const SceneManager& scenes = driver.engine().scenes();
    const auto overlay = scenes.overlayName();
    // Taking the errors empties the driver's list, so each one appears in a single answer. Without
    // an overlay the field is null, not left out.
    return {{"ms", std::llround(driver.engine().now().count())},
            {"scene", scenes.sceneName()},
            {"overlay", overlay ? Json(*overlay) : Json()},
            {"errors", driver.takeErrors()}};
}

} // namespace

bool serve(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool isClean = true;
    for (std::string line; std::getline(commands, line);) {
        Words words(line);
        if (words.atEnd())
            continue;
        Json extras = Json::object();
        driver.engine().log().guard([&] { obey(driver, words, extras); });
        // Built after the command has run, so that the answer shows the scene and the errors it
        // led to.
        Json answer = stateOf(driver);
        answer.update(extras);
        isClean = isClean && answer["errors"].empty();
        // Text that is not valid UTF-8 is replaced instead of making dump throw. The flush matters
        // to a caller that waits for this answer before it sends the next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return isClean;
}

} // namespace daybook
