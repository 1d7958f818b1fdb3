#pragma once

#include "Render/DrawList.h"
#include "Scene/Node.h"

namespace tumbix {

/// Draws a tree of nodes into a list.
class Painter {
public:
    /// `view` maps the world onto the screen; `opacity` (0 to 1) fades everything alike.
    Painter(DrawList& list, const Transform& view, float opacity);

    void paint(const Node& root);

private:
    struct Visit {
        const Node* node = nullptr;
        /// What the node's children inherit.
        float opacity = 1;
        /// The node's own, while it waits for the children behind it.
        float ownOpacity = 1;
        size_t nextChild = 0;
        bool drawn = false;
    };
    struct Lifted {
        const Node* node = nullptr;
        float opacity = 1;
    };

    void paintLevel(const Node& root, float opacity);
    void open(const Node& node, float opacity);
    void drawNode(const Node& node, float opacity);

    DrawList& list_;
    Transform view_;
    float opacity_;
    /// Nodes whose box lies outside this are not asked to draw.
    Rect reach_;
    std::vector<Visit> path_;
    std::vector<Lifted> lifted_;
};

} // namespace tumbix
