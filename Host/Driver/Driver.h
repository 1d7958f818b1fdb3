#pragma once

#include "Common/AppHost.h"
#include "Common/Screen.h"
#include "Driver/SceneTree.h"

namespace tumbix {

/// The app under a script, on a clock that moves only when told to (docs/driver.md).
class Driver {
public:
    struct Answer {
        bool ok = false;
        /// One line.
        std::string json;
    };

    explicit Driver(const Options& options) : options_(options), host_(options) {}

    Answer execute(const std::string& line);
    /// False for a blank line or a comment.
    static bool isCommand(std::string_view line);
    bool hasEnded() const { return stage().isQuitting(); }
    AppHost& host() { return host_; }

private:
    /// A command's words after its name. What a command cannot do, it throws.
    class Words : public std::span<const std::string> {
    public:
        using span::span;

        const std::string& at(size_t index) const;
        float numberAt(size_t index) const;
        Point pointAt(size_t index) const { return {numberAt(index), numberAt(index + 1)}; }
        /// The index of the word among the choices.
        size_t choiceAt(size_t index, std::initializer_list<std::string_view> choices) const;
        /// From this word on, joined by blanks.
        std::string rest(size_t index = 0) const;
    };

    void dispatch(const std::vector<std::string>& words);
    void failOnTrouble();
    void runFrames(int count, bool drawn = false);
    Screen& screen();
    void answerWith(const char* key, const std::vector<std::string>& lines);
    static void touchOnce(TouchPhase phase, Point location);

    void wait(Words words);
    void draw(Words words);
    void settle(Words words);
    void tree(Words words);
    void screenshot(Words words);
    void background(Words) { host_.setBackground(true); }
    void foreground(Words) { host_.setBackground(false); }
    void quit(Words) { stage().quit(); }

    void touch(Words words);
    void tap(Words words);
    void drag(Words words);
    void key(Words words);
    void type(Words words);
    void expect(Words words);
    void expectNo(Words words);

    void link(Words words);
    void rx(Words words);
    void tx(Words words);
    void phone(Words words);
    void toasts(Words words);
    void robot(Words words);
    void server(Words words);

    Options options_;
    /// Opened by the first drawing.
    std::unique_ptr<Screen> screen_;
    AppHost host_;
    /// The answer under way.
    JsonOutput* json_ = nullptr;
};

} // namespace tumbix
