/*
 * Writes the scene as JSON and finds the node that a script means by a path such as "menu/tag:3".
 * The writer goes through the tree with each parent before its children; the finder turns the path
 * into one matcher for each step and goes from front to back, so that among several matches the
 * front one wins. Both keep a stack of their own instead of recursing. They read texts and class
 * names through the same helpers, so what the listing shows can be used in a target.
 */
#include "Driver/SceneTree.h"

#include "AppShell/CultrureService.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/EditBox.h"
#include "Widgets/Panel.h"
#include "Widgets/Slider.h"

#include <cxxabi.h>

#include <map>
#include <ranges>
#include <typeindex>

namespace tumbix {
namespace {

using Matcher = std::function<bool(const Node&)>;

template <class T>
const T* as(const Node& node)
{
    // Casting a pointer gives null for a node of another type, where casting a reference would
    // throw.
    return dynamic_cast<const T*>(&node);
}

std::string textOf(const Node& node)
{
    if (const auto* label = as<Label>(node))
        return label->text();
    if (const auto* button = as<Button>(node))
        return button->title();
    return as<EditBox>(node) ? as<EditBox>(node)->text() : "";
}

std::string imageOf(const Node& node)
{
    if (const auto* sprite = as<Sprite>(node))
        return sprite->path();
    if (const auto* button = as<Button>(node))
        return button->shownPicture().path();
    if (const auto* box = as<CheckBox>(node))
        return box->shownPicture().path();
    if (const auto* bar = as<ProgressBar>(node))
        return bar->path();
    return as<Panel>(node) ? as<Panel>(node)->backgroundPath() : "";
}

void writeNode(const Node& node, int id, int parent, bool shown, JsonOutput& json)
{
    const auto text = [&](const char* key, const std::string& value) {
        json.Key(key);
        json.String(value.c_str());
    };
    const auto number = [&](float value) {
        // JSON has no infinity or NaN, so those become 0. Other values are rounded to thousandths:
        // 1.23456 becomes 1.235.
        json.Double(std::isfinite(value) ? std::round(double(value) * 1000) / 1000 : 0);
    };
    json.StartObject();
    json.Key("id"), json.Int(id);
    json.Key("parent"), json.Int(parent);
    text("class", classOf(node));
    text("name", node.name());
    json.Key("tag"), json.Int(node.tag());
    text("text", textOf(node));
    text("image", imageOf(node));
    json.Key("shown"), json.Bool(shown);
    // A node that is not a widget cannot be disabled and counts as enabled.
    json.Key("enabled"), json.Bool(!as<Widget>(node) || as<Widget>(node)->isEnabled());
    json.Key("box"), json.StartArray();
    const Rect box = node.worldBounds();
    for (const float value : {box.x, box.y, box.width, box.height})
        number(value);
    json.EndArray();
    if (const auto* bar = as<ProgressBar>(node))
        json.Key("percent"), number(bar->percent());
    if (const auto* checkBox = as<CheckBox>(node))
        json.Key("checked"), json.Bool(checkBox->isChecked());
    json.EndObject();
}

/// One matcher for each step of a target's path.
std::vector<Matcher> parseTarget(std::string_view target)
{
    std::vector<Matcher> steps;
    while (!target.empty()) {
        // These two take the whole rest of the target, slashes included, so they can only be the
        // last step: "menu/text:1/2" has the steps "menu" and "text:1/2".
        const bool byText = target.starts_with("text:") || target.starts_with("key:");
        const std::string step(byText ? target : target.substr(0, target.find('/')));
        const std::string value = step.substr(step.find(':') + 1);
        // The extra 1 drops the slash; after the last step there is none, and the minimum keeps
        // the cut within the target.
        target.remove_prefix(std::min(step.size() + 1, target.size()));
        if (byText) {
            const std::string text = step.starts_with("key:") ? tr(value) : value;
            // Nodes without a text give "", so an empty text must match nothing, or it would match
            // them all.
            steps.emplace_back([text](const Node& node) { return !text.empty() && textOf(node) == text; });
        } else if (step.starts_with("tag:")) {
            steps.emplace_back([value](const Node& node) { return std::to_string(node.tag()) == value; });
        } else if (step.starts_with("class:")) {
            steps.emplace_back([value](const Node& node) { return classOf(node) == value; });
        } else {
            steps.emplace_back([step](const Node& node) { return node.name() == step; });
        }
    }
    return steps;
}

} // namespace

const std::string& classOf(const Node& node)
{
    // Each type is demangled once. References into a std::map stay valid as it grows, so the
    // returned name can be kept.
    static std::map<std::type_index, std::string> names;
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // Drops the namespaces before the name but leaves template arguments alone:
        // "tumbix::List<tumbix::Row>" becomes "List<tumbix::Row>". Without a colon, npos + 1 is 0
        // and nothing is erased.
        name.erase(0, name.rfind(':', name.find('<')) + 1);
    }
    return name;
}

void writeTree(const Node& root, JsonOutput& json)
{
    struct Entry {
        const Node* node;
        int parent;
        bool parentShown;
    };
    json.StartArray();
    std::vector<Entry> pending{{&root, -1, true}};
    for (int id = 0; !pending.empty(); ++id) {
        const auto [node, parent, parentShown] = pending.back();
        pending.pop_back();
        const bool shown = parentShown && node->isVisible();
        writeNode(*node, id, parent, shown, json);
        // The last entry pushed is taken first, so pushing in reverse visits the children in
        // order. A parent's id is therefore always less than its children's.
        for (const auto& child : std::views::reverse(node->children()))
            pending.push_back({child, id, shown});
    }
    json.EndArray();
}

Node* findTarget(Node& root, std::string_view target)
{
    struct Entry {
        Node* node;
        /// How many steps of the path the ancestors have matched.
        size_t matched;
        // The greatest value on the way down from the root, so a node counts at least as high as
        // its ancestors.
        int globalZ;
        // True for a full match waiting at its place in the order, false for a node still to be
        // examined.
        bool opened;
    };
    const std::vector<Matcher> steps = parseTarget(target);
    Entry front{nullptr, 0, INT32_MIN, true};
    // Front to back: the children in front, the node, the children behind it.
    std::vector<Entry> pending{{&root, 0, 0, false}};
    while (!pending.empty() && !steps.empty()) {
        const Entry entry = pending.back();
        pending.pop_back();
        // A match does not end the search, as a later one may have a higher globalZ. On a tie the
        // earlier one stays, since it is further to the front.
        if (entry.opened && entry.globalZ > front.globalZ)
            front = entry;
        // A hidden node is skipped with all its children.
        if (entry.opened || !entry.node->isVisible())
            continue;
        const bool matches = steps[entry.matched](*entry.node);
        const bool isLastStep = entry.matched + 1 == steps.size();
        const int globalZ = std::max(entry.globalZ, entry.node->globalZ());
        bool placed = !(matches && isLastStep);
        for (const Ref<Node>& child : entry.node->children()) {
            // A match goes on the stack just before its first child with z of 0 or more. With
            // children at -1, 0 and 2 the order of taking is 2, 0, the node, -1.
            if (child->z() >= 0 && !std::exchange(placed, true))
                pending.push_back({entry.node, 0, globalZ, true});
            // Only a match of an earlier step moves the path on, so matched stays below the number
            // of steps. Nodes between may match nothing: "menu/ok" finds "ok" at any depth under
            // "menu".
            pending.push_back({child, entry.matched + (matches && !isLastStep), globalZ, false});
        }
        if (!placed)
            pending.push_back({entry.node, 0, globalZ, true});
    }
    return front.node;
}

} // namespace tumbix
