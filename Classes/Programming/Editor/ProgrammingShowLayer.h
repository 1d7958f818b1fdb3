#pragma once

#include "Scene/Label.h"
#include "Scene/Layer.h"

#include <map>

namespace tumbix {

/// Lies over the editor while a program runs: the screens that the program writes to and the controls that it reads.
class ProgrammingShowLayer : public Layer {
public:
    ProgrammingShowLayer();

private:
    void addControls();
    void addSwitch(int item);
    void addScreen(int screen);
    void placeWidgets();
    /// Shows and returns the first hidden one of the nodes `prefix`1 to `prefix``count`; null when all are shown.
    Node* takePlace(const std::string& prefix, int count);
    void onScreenVarValue(const Event& event);

    Node* layout_ = nullptr;
    std::map<int, Label*> mapScreenText_;
};

} // namespace tumbix
