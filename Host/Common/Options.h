#pragma once

#include <functional>
#include <string>

namespace tumbix {

struct Options {
    /// The writable folder. Empty means a temporary one, which goes when the app ends.
    std::string data;
    int width = 1334;
    int height = 750;
    /// Empty means the built-in server.
    std::string server;
    bool verbose = false;
    /// Otherwise a script plays the controller.
    bool simulatedController = true;
    std::string systemLanguage = "en";
    /// Whether the phone's screen has a notch, as its test answers.
    bool notch = false;
    /// For the driver: its frames leave out the pictures that may come late, as a window's do, rather than wait.
    bool leavesOutLatePictures = false;
    std::string script;
};

enum class Program { Window, Driver };

/// A program's `main`: reads the command line and runs `body`. A bad option, and anything that `body` throws,
/// end in one line on standard error and the status 2.
int runProgram(Program program, int argc, char** argv, const std::function<int(const Options&)>& body);

} // namespace tumbix
