/*
 * Reads a program's command line into Options and runs the program's body with them. The defaults
 * are set first, then describeOptions ties the options to their fields, and parsing fills them in
 * or throws. Parsing and the body share one try block, so a bad option and a failure while running
 * end the same way.
 */
#include "Common/Options.h"

#include "Core/Text.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tumbix {
namespace {

constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // A null pointer cannot become a std::string, so an unset variable reads as empty.
    return value ? value : "";
}

std::string userDataFolder()
{
    const std::string base = environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one; with HOME at /home/u the folder is
    // then /home/u/.local/share/tumbix.
    return (base.starts_with('/') ? base : environment("HOME") + "/.local/share") + "/tumbix";
}

void readSize(const std::string& text, Options& options)
{
    options.width = parseInteger(text);
    // Without an 'x', npos + 1 is 0 and the whole text is read again; the comparison below then
    // refuses it.
    options.height = parseInteger(text.substr(text.find('x') + 1));
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    // Writing the numbers back admits the plain form alone: "0800x600" and "800x600px" do not
    // match what is written.
    if (text != formatText("%dx%d", options.width, options.height) || shorter < SmallestSide || longer > LargestSide)
        throw CLI::ValidationError("--size", formatText("give WxH, each from %d to %d", SmallestSide, LargestSide));
}

// The parser keeps references to `options` and writes through them later, so `options` must
// outlive the parsing.
void describeOptions(CLI::App& app, Program program, Options& options)
{
    app.set_version_flag("--version", app.get_name() + " " TUMBIX_VERSION);
    app.add_option("--data", options.data, "The folder for programs, manuals and settings")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, options); }, "The screen in pixels (1334x750)")
        ->type_name("WxH");
    app.add_option("--server", options.server, "The API endpoint and web host, in place of the built-in server")
        ->type_name("URL")
        ->check([](const std::string& url) {
            // For the parser an empty string means that the value is accepted; other text is the
            // error message.
            return url.starts_with("http://") || url.starts_with("https://") ? "" : "give an http or https address";
        });
    app.add_flag("--verbose", options.verbose, "Write the app's log to standard error");
    // The window program does not know the options below, so their fields keep the defaults of
    // Options.
    if (program == Program::Window)
        return;
    app.add_option_function<std::string>(
           "--controller", [&](const std::string& kind) { options.simulatedController = kind == "simulated"; },
           "Who plays the controller: the simulator or the script")
        ->check(CLI::IsMember({"simulated", "manual"}));
    app.add_option("--system-language", options.systemLanguage, "The phone's language")
        ->check(CLI::IsMember({"en", "zh"}));
    app.add_flag("--notch", options.notch, "Give the phone's screen a notch");
    app.add_option("SCRIPT", options.script, "Commands, one a line; without it, standard input")
        ->check(CLI::ExistingFile);
}

} // namespace

int runProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& body)
{
    const bool window = program == Program::Window;
    CLI::App app(window ? "Tumbix, with a simulated robot and a local server."
                        : "Runs Tumbix under a script, with no window.",
                 window ? "tumbix" : "tumbix-drive");
    Options options;
    // Set before parsing, so --data can replace it. The driver's stays empty, which means a
    // temporary folder.
    if (window)
        options.data = userDataFolder();
    describeOptions(app, program, options);
    try {
        app.parse(argc, argv);
        return body(options);
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return 2;
    }
}

} // namespace tumbix
