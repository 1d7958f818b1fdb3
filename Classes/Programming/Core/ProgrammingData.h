#pragma once

#include "Core/Singleton.h"
#include "DataExchange/Bluetooth/Frame.h"
#include "Programming/Core/ProgrammingCatalogues.h"
#include "Programming/Core/VariableStore.h"

#include <functional>
#include <set>

namespace tumbix {

class Node;

/// The payload of "CallbackScreenVarValue": a value that the running program shows on one of the app's screens.
struct CallbackVarValue {
    int index = 0;
    int extra = 0;
    float value = 0;
};

/// Notices that a compile collects for the user.
enum ProgrammingShowType : int { ProShowLight, ProShowNoRecord };

/// The items of the on-screen controls: three buttons from 0, two rockers with two directions each, two sliders.
inline constexpr int FirstRockerItem = 10;
inline constexpr int FirstSliderItem = 14;

/// The variables and catalogues in its bases; here, what a compile leaves behind for the run, and the phone's side of
/// the running program. It ends with the editor.
class ProgrammingData : public Singleton<ProgrammingData>, public VariableStore, public ProgrammingCatalogues {
public:
    static void deleteProgrammingData() { destroyInstance(); }

    /// Answers the controller's request for a value that only the phone has.
    void RequestVirtualSensorCommand(const Frame& frame) const;
    /// Passes a value that the program reports on to the run-time panel.
    static void CallbackValue(const Frame& frame);

    /// The screens that the program writes to.
    void MapContainScreenInsert(int screen) { screens_.insert(screen); }
    const std::set<int>& getMapContainScreen() const { return screens_; }
    void clearMapContainScreen() { screens_.clear(); }

    /// The controls that the program reads, with the values that the panel keeps in them.
    void MapContainVirBtnInsert(int item, int8_t value) { controls_.emplace(item, value); }
    std::map<int, int8_t>& getMapContainVirBtn() { return controls_; }
    void clearMapContainVirBtn() { controls_.clear(); }
    /// The controls at rest, as a new panel shows them: a finger on them has gone with their panel.
    void releaseControls()
    {
        for (auto& control : controls_)
            control.second = 0;
    }

    void insertProShowType(ProgrammingShowType notice) { notices_.insert(notice); }
    void swapMapProShowType() { notices_.clear(); }
    /// Shows the notices one after another on the node, or on the running scene, then calls `done`.
    void showProNote(Node* node, const std::function<void()>& done);

private:
    std::set<int> screens_;
    std::map<int, int8_t> controls_;
    std::set<ProgrammingShowType> notices_;
};

inline ProgrammingData& programmingData()
{
    return *ProgrammingData::getInstance();
}

} // namespace tumbix
