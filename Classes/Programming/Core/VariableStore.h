#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tumbix {

/// Turns the names of variables into the controller's one-byte codes: "A" to "N", then the user's own in the order of
/// their file, then any other name that a compile meets. A base of `ProgrammingData`.
class VariableStore {
public:
    /// `NotSaved`: the file could not be written, and nothing has changed. The user is told with the text of
    /// `NotSavedKey`.
    enum class Change { Done, Refused, NotSaved };
    static constexpr char NotSavedKey[] = "VarSaveFailed";

    /// The built-in and the user's variables, with their codes.
    const std::map<std::string, int>& getMapLocalVar();
    /// Reads the file again.
    void initLocalVar();

    uint8_t getVarValue(const std::string& name);
    /// Whether a code given out since `clearMapTemVar` did not fit its byte.
    bool hasRunOutOfCodes() const { return outOfCodes_; }
    void clearMapTemVar();

    /// Refuses a name that is taken.
    Change addVariable(const std::string& name);
    /// Refuses the built-in names and unknown ones. The variables after it move up by one code.
    Change removeVariable(const std::string& name);

private:
    void number(const std::vector<std::string>& userNames);
    Change save(const std::vector<std::string>& userNames);
    std::vector<std::string> userNames();

    std::map<std::string, int> local_;
    std::map<std::string, int> temporary_;
    bool outOfCodes_ = false;
};

} // namespace tumbix
