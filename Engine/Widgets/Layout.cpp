/*
 * Loads layout files in two stages: a file is parsed once into a cached tree of elements, and each
 * load or clone builds fresh nodes from that tree. Parsing copies includes in and merges styles,
 * so building meets neither. A built node keeps a pointer to its element as its origin, from which
 * clones are made, so cached elements must stay in place while such nodes live.
 */
#include "Widgets/Layout.h"

#include "Core/Singleton.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "Widgets/LayoutElement.h"
#include "Widgets/ListView.h"

#include <tinyxml2.h>

namespace tumbix {
namespace {

using tinyxml2::XMLElement;

class LayoutCache : public Singleton<LayoutCache> {
public:
    const LayoutElement& get(const std::string& path)
    {
        // The entry stands before the file is parsed, so a file that includes itself ends there.
        const auto [entry, added] = layouts_.try_emplace(path, LayoutElement{"node"});
        // A failed file also keeps its entry, so it is read and reported once. The reference stays
        // good because std::map does not move entries when nested includes add more.
        if (!added)
            return entry->second;
        const std::string content = files::read(path).value_or("");
        tinyxml2::XMLDocument document;
        if (document.Parse(content.data(), content.size()) == tinyxml2::XML_SUCCESS && document.RootElement())
            entry->second = parse(*document.RootElement(), path);
        else
            files::reportBadAsset(path);
        return entry->second;
    }

private:
    static void takeAttributes(const XMLElement& source, LayoutElement& element)
    {
        for (const auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next())
            element.attributes[attribute->Name()] = attribute->Value();
    }

    static void takeStyle(const XMLElement& source, LayoutElement& element, const std::string& path)
    {
        const char* name = source.Attribute("style");
        if (!name)
            return;
        // Only direct children of this file's root are searched, so an included file uses its own
        // styles, not those of the file that includes it.
        const XMLElement* style = source.GetDocument()->RootElement()->FirstChildElement("style");
        while (style && !style->Attribute("name", name))
            style = style->NextSiblingElement("style");
        if (style)
            takeAttributes(*style, element);
        else
            files::reportBadAsset(path + ": style " + name);
        element.attributes.erase("name");
    }

    LayoutElement parse(const XMLElement& source, const std::string& path)
    {
        // The folder of "skin/menus/main.xml" is "skin/". Without a slash, npos + 1 wraps to 0 and
        // the folder is empty.
        LayoutElement element{source.Name(), {}, {}, path, path.substr(0, path.find('/') + 1)};
        if (const char* file = source.Attribute("file"); file && element.kind == "include")
            element = get(element.folder + file);
        // Later sources overwrite earlier ones: the included root, then the style, then the
        // element itself. With z at 1, 2 and 3 in that order, the node gets 3.
        takeStyle(source, element, path);
        takeAttributes(source, element);
        element.attributes.erase("style");
        element.attributes.erase("file");
        for (const XMLElement* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (std::string_view(child->Name()) != "style")
                element.children.push_back(parse(*child, path));
        }
        return element;
    }

    std::map<std::string, LayoutElement> layouts_;
};

Ref<Node> build(const LayoutElement& element, Size room)
{
    Ref<Node> node = buildLayoutNode(element, room);
    node->setOrigin(&element);
    if (element.children.empty())
        return node;
    auto* view = dynamic_cast<ScrollView*>(node.get());
    Node& holder = view ? view->content() : *node;
    for (const LayoutElement& child : element.children) {
        // Percentages in a child are shares of the holder, which in a scroll view is the content
        // and not the window.
        const Ref<Node> built = build(child, holder.size());
        holder.addChild(built, built->z());
    }
    // The children went straight into the content, past insertItem, so nothing has lined them up
    // yet.
    if (auto* list = dynamic_cast<ListView*>(view))
        list->layOutItems();
    return node;
}

} // namespace

Ref<Node> loadLayout(const std::string& path)
{
    return build(LayoutCache::getInstance()->get(path), stage().visibleSize());
}

Ref<Node> cloneLayoutNode(const Node& node)
{
    const auto* element = static_cast<const LayoutElement*>(node.origin());
    return element ? build(*element, node.parent() ? node.parent()->size() : stage().visibleSize()) : nullptr;
}

} // namespace tumbix
