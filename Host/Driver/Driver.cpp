/*
 * Runs a script's commands against the app, one line at a time, and answers each with a line of
 * JSON. A line is split into words, the first word picks a method from a table, and that method
 * writes its fields through json_ into the object that execute has opened. Whatever a command
 * throws becomes a failure answer, so methods report errors by throwing. The app's clock moves in
 * runFrames by fixed steps of 1/60 second, so the steps do not depend on the speed of the machine.
 */
#include "Driver/Driver.h"

#include "Core/MainThread.h"
#include "Core/Text.h"
#include "Services/Files.h"

#include <charconv>

namespace tumbix {
namespace {

constexpr int FramesPerSecond = 60;
constexpr auto SettleLimit = std::chrono::seconds(10);
constexpr std::string_view Blanks = " \t\r";
/// A phone's notch, in design units: as wide as the app makes room for, and a share of the screen's height.
constexpr float NotchWidth = 64;
constexpr float NotchShare = 0.36F;

/// Double quotes keep blanks in a word; inside them a backslash keeps a quote or a backslash.
std::vector<std::string> splitWords(std::string_view line)
{
    std::vector<std::string> words;
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (!quoted && Blanks.find(line[i]) != std::string_view::npos) {
            inWord = false;
            continue;
        }
        // A word starts at its first character that is not a blank, and a quote counts, so ""
        // makes an empty word.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        // Outside quotes a backslash is an ordinary character. Inside, the index skips the
        // backslash and the next character is added as it is, so an escaped quote does not end the
        // quoting.
        const bool escapes = quoted && (line.substr(i, 2) == "\\\"" || line.substr(i, 2) == "\\\\");
        if (line[i] == '"')
            quoted = !quoted;
        else
            words.back() += line[escapes ? ++i : i];
    }
    if (quoted)
        throw std::runtime_error("a quote is not closed");
    return words;
}

/// A file's name or a script's word may be in another encoding, which no reader of JSON would take.
std::string asValidUtf8(std::string_view text)
{
    // Plain ASCII is already valid UTF-8 and needs no round trip through the decoder.
    const bool isAscii = std::ranges::all_of(text, [](uint8_t byte) { return byte < 0x80; });
    return isAscii ? std::string(text) : encodeUtf8(decodeUtf8(text));
}

/// Blackens the notch at the left side of a screenshot, with its inner corners rounded, as the phone hides it.
void drawNotch(Bitmap& shot, float pixelsPerUnit)
{
    const float width = NotchWidth * pixelsPerUnit;
    const float radius = width / 2;
    // The notch is centred from top to bottom: in a shot 1000 pixels high it covers 360, from 320
    // to 680.
    const float top = static_cast<float>(shot.height) * (1 - NotchShare) / 2;
    const float bottom = static_cast<float>(shot.height) - top;
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
        const float centreY = static_cast<float>(y) + 0.5F;
        // This is the nearest height at which a corner's circle is centred. Between the two
        // corners it equals centreY, so the right edge is straight there.
        const float cornerY = std::clamp(centreY, top + radius, bottom - radius);
        for (int x = 0; x < static_cast<int>(width); ++x) {
            // Left of the circles' centres this is 0, so the left corners stay square and only the
            // right ones are cut.
            const float dx = std::max(static_cast<float>(x) + 0.5F - (width - radius), 0.F);
            if (std::hypot(dx, centreY - cornerY) > radius)
                continue;
            uint8_t* pixel = &shot.pixels[(size_t(y) * size_t(shot.width) + size_t(x)) * 4];
            std::fill_n(pixel, 3, uint8_t{0});
            pixel[3] = 255;
        }
    }
}

// The answer is built from nothing, so fields that the command wrote before it failed are dropped.
Driver::Answer failure(const char* error)
{
    rapidjson::StringBuffer buffer;
    JsonOutput(buffer).String(asValidUtf8(error).c_str());
    return {false, formatText(R"({"ok":false,"error":%s})", buffer.GetString())};
}

} // namespace

bool Driver::isCommand(std::string_view line)
{
    // Blanks are skipped first, so an indented # still starts a comment.
    const size_t first = line.find_first_not_of(Blanks);
    return first != std::string_view::npos && line[first] != '#';
}

Driver::Answer Driver::execute(const std::string& line)
{
    const auto start = std::chrono::steady_clock::now();
    rapidjson::StringBuffer buffer;
    JsonOutput json(buffer);
    // The commands write through this pointer; it points to a local and is good only during this
    // call.
    json_ = &json;
    json.StartObject();
    try {
        dispatch(splitWords(line));
        // A command that did its own work still fails if the app met a bad asset or sent the robot
        // something wrong meanwhile.
        failOnTrouble();
    } catch (const std::exception& error) {
        return failure(error.what());
    }
    json.EndObject();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The opening brace is cut off so that the fields can follow "ms" in the answer's own object.
    // A command that wrote nothing leaves just "}", which takes no comma before it.
    const std::string_view fields = std::string_view(buffer.GetString(), buffer.GetSize()).substr(1);
    return {true,
            formatText(R"({"ok":true,"ms":%.3f%s)", took.count(), fields == "}" ? "" : ",") + asValidUtf8(fields)};
}

void Driver::dispatch(const std::vector<std::string>& words)
{
    struct Command {
        void (Driver::*run)(Words);
        // Counts the words after the command's name. Too few words are noticed by the command
        // itself, when it asks for one.
        size_t mostWords;
    };
    constexpr size_t Any = SIZE_MAX;
    static const std::map<std::string, Command> commands{
        {"wait", {&Driver::wait, 1}},
        {"draw", {&Driver::draw, 1}},
        {"settle", {&Driver::settle, 0}},
        {"tree", {&Driver::tree, 0}},
        {"touch", {&Driver::touch, Any}},
        {"tap", {&Driver::tap, Any}},
        {"drag", {&Driver::drag, 4}},
        {"key", {&Driver::key, 1}},
        {"type", {&Driver::type, Any}},
        {"expect", {&Driver::expect, Any}},
        {"expect-no", {&Driver::expectNo, Any}},
        {"link", {&Driver::link, 1}},
        {"rx", {&Driver::rx, Any}},
        {"tx", {&Driver::tx, 0}},
        {"phone", {&Driver::phone, 2}},
        {"toasts", {&Driver::toasts, 0}},
        {"robot", {&Driver::robot, Any}},
        {"server", {&Driver::server, Any}},
        {"background", {&Driver::background, 0}},
        {"foreground", {&Driver::foreground, 0}},
        {"screenshot", {&Driver::screenshot, Any}},
        {"quit", {&Driver::quit, 0}},
    };
    // Words::at throws a readable error for an empty list, where indexing the span would be
    // undefined.
    const Words all(words);
    const auto found = commands.find(all.at(0));
    if (found == commands.end())
        throw std::runtime_error("unknown command: " + words.front());
    if (words.size() - 1 > found->second.mostWords)
        throw std::runtime_error("too many words for " + words.front());
    (this->*found->second.run)(Words(words.data() + 1, words.size() - 1));
}

void Driver::failOnTrouble()
{
    // Taking the list empties it, so the next command is not blamed for the same assets.
    if (const auto assets = files::takeBadAssets(); !assets.empty())
        throw std::runtime_error("missing or damaged: " + Words(assets).rest());
    if (const auto faults = std::exchange(host_.phone().faults, {}); !faults.empty())
        throw std::runtime_error("the robot was sent " + faults.front());
}

void Driver::runFrames(int count, bool drawn)
{
    // A quit during the run ends it early, and after a quit no more frames run.
    for (int frame = 0; frame < count && !hasEnded(); ++frame) {
        host_.step(1.0 / FramesPerSecond);
        if (drawn) {
            screen().drawStage();
            screen().finish();
        }
    }
}

Screen& Driver::screen()
{
    // The screen is made at its first use, so a script that never draws opens none.
    if (!screen_) {
        screen_ =
            std::make_unique<Screen>(options_.width, options_.height, true,
                                     options_.leavesOutLatePictures ? LatePictures::LeaveOut : LatePictures::Wait);
        screen_->prepareDrawingStates();
    }
    return *screen_;
}

void Driver::answerWith(const char* key, const std::vector<std::string>& lines)
{
    json_->Key(key);
    json_->StartArray();
    for (const std::string& line : lines)
        json_->String(line.c_str());
    json_->EndArray();
}

void Driver::wait(Words words)
{
    if (words.numberAt(0) < 0)
        throw std::runtime_error("cannot wait less than no time");
    // The time is rounded to whole frames: 0.5 gives 30, 0.02 gives 1, and 0.005 gives none.
    runFrames(truncateToInt(std::round(words.numberAt(0) * FramesPerSecond)));
}

void Driver::draw(Words words)
{
    runFrames(words.empty() ? 1 : truncateToInt(words.numberAt(0)), true);
}

void Driver::settle(Words)
{
    if (!settleBackgroundWork(SettleLimit))
        throw std::runtime_error("a request, download or unzip is still under way");
}

void Driver::tree(Words)
{
    json_->Key("nodes");
    writeTree(*stage().scene(), *json_);
}

void Driver::screenshot(Words words)
{
    const std::string file = words.rest();
    // The stage is drawn afresh without a step, so the shot shows the present state and no time
    // passes.
    screen().drawStage();
    Bitmap shot = screen().readPixels();
    // The scale is pixels for each design unit: a shot 1280 wide of a stage 640 wide gives 2, and
    // so a notch 128 pixels wide.
    if (host_.phone().notch)
        drawNotch(shot, static_cast<float>(shot.width) / stage().visibleSize().width);
    if (!saveBitmap(shot, file))
        throw std::runtime_error("cannot write " + file);
}

const std::string& Driver::Words::at(size_t index) const
{
    if (index >= size())
        throw std::runtime_error("a word is missing");
    return (*this)[index];
}

float Driver::Words::numberAt(size_t index) const
{
    const std::string& word = at(index);
    float value = 0;
    const auto [last, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "12px" is refused by its end
    // pointer. It also reads "inf" and "nan", which isfinite refuses.
    if (error != std::errc() || last != word.data() + word.size() || !std::isfinite(value))
        throw std::runtime_error("not a number: " + word);
    return value;
}

size_t Driver::Words::choiceAt(size_t index, std::initializer_list<std::string_view> choices) const
{
    const auto* found = std::ranges::find(choices, at(index));
    if (found == choices.end())
        throw std::runtime_error("unknown word: " + at(index));
    // The result follows the order of the caller's list, so callers that compare or cast it depend
    // on that order.
    return found - choices.begin();
}

std::string Driver::Words::rest(size_t index) const
{
    // Throws when there is no such word. Words are joined by one blank each, so a longer gap
    // survives only inside quotes.
    std::string text = at(index);
    for (const std::string& word : subspan(index + 1))
        text += " " + word;
    return text;
}

} // namespace tumbix
