/*
 * Puts texts and shaders on the nodes of a tree and shrinks nodes to a given width. Texts and
 * shaders both go through ergodicNodeChildern, whose visitor decides by its result whether the
 * walk goes on. The width helpers only work out a limit, or set the text first, and leave the
 * scaling to setScaleByWidth.
 */
#include "AppShell/GlobalFunction.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "Render/Shader.h"
#include "Widgets/Button.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

struct ShaderFiles {
    const char* vertex;
    const char* fragment;
};

/// By `MyGLProgram::ColorType`.
constexpr ShaderFiles Looks[] = {
    {"Shader/Normal.vert", "Shader/Normal.frag"},
    {"Shader/Avg_Black_White.vert", "Shader/Avg_Black_White.frag"},
    {"Shader/Contrary.vert", "Shader/Contrary.frag"},
};

} // namespace

void GlobalFunction::LayoutChangeLanguage(Node* root)
{
    ergodicNodeChildern(root, [](Node* node) {
        std::string text = node->textKey().empty() ? std::string() : tr(node->textKey());
        // A node without a key or a text keeps what its layout gave it, and false lets the walk go
        // on to the others.
        if (text.empty())
            return false;
        if (auto* label = dynamic_cast<Label*>(node))
            label->setText(std::move(text));
        else if (auto* button = dynamic_cast<Button*>(node))
            button->setTitle(std::move(text));
        return false;
    });
}

Ref<Node> GlobalFunction::loadLocalisedLayout(const std::string& name)
{
    Ref<Node> root = loadLayout(skinPath(name));
    LayoutChangeLanguage(root);
    return root;
}

void GlobalFunction::ergodicNodeChildern(Node* root, const std::function<bool(Node*)>& visitor)
{
    // The root must not be null, since it is queued and visited unchecked.
    std::vector<Node*> queue{root};
    // Walks by index because the insert below may move the queue's storage. Children are read
    // after the visit, so those that the visitor adds are visited too.
    for (size_t next = 0; next < queue.size() && !visitor(queue[next]); ++next) {
        const auto& children = queue[next]->children();
        queue.insert(queue.end(), children.begin(), children.end());
    }
}

void GlobalFunction::setNodeGLProgramColor(Node* node, MyGLProgram::ColorType look, bool wholeTree)
{
    // The look is used as an index into the table, so it must be one of the enumerators.
    const Shader* shader = Shader::get(skinPath(Looks[look].vertex), skinPath(Looks[look].fragment));
    ergodicNodeChildern(node, [&](Node* each) {
        if (dynamic_cast<Sprite*>(each) || dynamic_cast<Button*>(each))
            each->setShader(shader);
        // Without wholeTree this ends the walk at the first node, so only the given node can
        // change.
        return !wholeTree;
    });
}

void GlobalFunction::setScaleByWidth(Node* node, float maxWidth)
{
    // A node 200 wide with a limit of 150 gets the scale 0.75. The limit is compared as at least
    // 0, so a node of width 0 never reaches the division. Setting 1 for what fits also undoes the
    // shrinking done for an earlier, longer text.
    node->setScale(node->width() > std::max(maxWidth, 0.F) ? maxWidth / node->width() : 1);
}

void GlobalFunction::setBtnTitleScaleByWidth(Button* button, float margin)
{
    setScaleByWidth(&button->titleLabel(), button->width() - margin);
}

void GlobalFunction::setBtnTitleScaleByWidth(Button* button, const std::string& title, float margin)
{
    // The title and the font decide the label's width, so both are set before it is measured.
    button->setTitle(title);
    button->titleLabel().setFont(BoldFont);
    setBtnTitleScaleByWidth(button, margin);
}

void GlobalFunction::setNodeScaleByBgWidth(Node* node, float margin)
{
    // A node without a parent keeps its scale. In a parent 300 wide, a margin of 20 leaves a limit
    // of 280.
    if (node->parent())
        setScaleByWidth(node, node->parent()->width() - margin);
}

void GlobalFunction::setNodeScaleByBgWidthRadio(Node* node, float ratio)
{
    // A ratio of 0.8 in a parent 300 wide gives a limit of 240.
    if (node->parent())
        setScaleByWidth(node, node->parent()->width() * ratio);
}

void GlobalFunction::setTextScaleByBgWidth(Label* label, const std::string& text, float margin)
{
    label->setText(text);
    setNodeScaleByBgWidth(label, margin);
}

} // namespace tumbix
