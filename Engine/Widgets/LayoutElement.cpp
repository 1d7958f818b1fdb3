/*
 * Makes one node from one parsed element. The element's kind picks a builder, which creates the
 * node and takes the attributes peculiar to it; the attributes shared by all nodes follow, then
 * those of widgets. All of them read through one Attributes object, which crosses off each name as
 * it is taken. What is left at the end is reported as a bad asset, so a misspelt attribute shows
 * up without stopping the build.
 */
#include "Widgets/LayoutElement.h"

#include "Core/Text.h"
#include "Scene/Layer.h"
#include "Services/Files.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/EditBox.h"
#include "Widgets/ListView.h"
#include "Widgets/Slider.h"

namespace tumbix {
namespace {

/// Reads an element's attributes, and knows which of them nobody has asked for.
class Attributes {
public:
    // Holds views into the element's strings rather than copies, so the element must outlive this
    // object.
    explicit Attributes(const LayoutElement& element) : element_(element)
    {
        unread_.reserve(element.attributes.size());
        for (const auto& [name, value] : element.attributes)
            unread_.emplace_back(name, value);
    }

    // Sees only what has not been taken yet, so it has to be asked before the attributes in
    // question are read.
    bool hasAny(std::initializer_list<std::string_view> names) const
    {
        return std::ranges::any_of(
            unread_, [&](const auto& entry) { return std::ranges::find(names, entry.first) != names.end(); });
    }

    /// Null when the element lacks the attribute.
    const char* take(std::string_view name)
    {
        for (auto& [key, value] : unread_) {
            if (key == name) {
                // An empty key marks the entry as read. A second take of the same name returns
                // null, and the caller then falls back to its default.
                key = {};
                // The view covers a whole std::string, so its data ends in a null character and
                // can serve as a C string.
                return value.data();
            }
        }
        return nullptr;
    }

    std::string text(std::string_view name)
    {
        const char* value = take(name);
        return value ? value : "";
    }

    std::string path(std::string_view name)
    {
        const char* value = take(name);
        // An empty value stays empty instead of turning into the bare folder name.
        return value && *value ? element_.folder + value : "";
    }

    float number(std::string_view name, float absent)
    {
        const char* value = take(name);
        return value ? static_cast<float>(parseNumber(value)) : absent;
    }

    bool flag(std::string_view name, bool absent)
    {
        const char* value = take(name);
        // Only the exact word "true" counts as true; any other value is false, even where the
        // default is true.
        return value ? std::string_view(value) == "true" : absent;
    }

    // Reads "x y", where a number with a percent sign is a share of the room: "50% 20" in a room
    // of 640 by 960 gives (320, 20). A single word serves for both, because both searches then
    // fail and each substr yields the whole text. Callers that pass no room get 0 for any
    // percentage.
    Point pair(std::string_view name, Point absent, Size room = {})
    {
        const char* value = take(name);
        if (!value)
            return absent;
        const auto measure = [](std::string_view word, float whole) {
            const auto number = static_cast<float>(parseNumber(word));
            return word.ends_with('%') ? number * whole / 100 : number;
        };
        const std::string_view words = value;
        return {measure(words.substr(0, words.find(' ')), room.width),
                measure(words.substr(words.rfind(' ') + 1), room.height)};
    }

    Size size(std::string_view name, Size absent, Size room = {})
    {
        const Point sides = pair(name, {absent.width, absent.height}, room);
        return {sides.x, sides.y};
    }

    Insets insets(std::string_view name)
    {
        const auto words = splitText(text(name), ' ');
        // The index wraps round the words, so a short list repeats: "8" gives 8 on all four sides,
        // and "8 4" gives 8, 4, 8, 4.
        const auto side = [&](size_t index) { return static_cast<float>(parseNumber(words[index % words.size()])); };
        return {side(0), side(1), side(2), side(3)};
    }

    Color color(std::string_view name, Color absent)
    {
        const std::string value = text(name);
        if (value.empty())
            return absent;
        const uint32_t bits = parseHexNumber(std::string_view(value).substr(1));
        // The first character is skipped as the "#". std::size counts the closing null, so the
        // limit is 7, the length of "#RRGGBB". The longer "#11223380" is split into the colour
        // 112233 and the alpha 80, which is 128.
        return value.size() > std::size("RRGGBB") ? Color::hex(bits >> 8).withAlpha(uint8_t(bits)) : Color::hex(bits);
    }

    Align align(std::string_view name)
    {
        const std::string value = text(name);
        return value == "center" ? Align::Center : value == "end" ? Align::End : Align::Start;
    }

    void reportUnread() const
    {
        for (const auto& [name, value] : unread_) {
            if (!name.empty())
                files::reportBadAsset(formatText("%s: attribute %s of %s", element_.file, name, element_.kind));
        }
    }

private:
    const LayoutElement& element_;
    std::vector<std::pair<std::string_view, std::string_view>> unread_;
};

/// Leaves the text itself to the caller, so that it is measured only once.
void styleLabel(Label& label, Attributes& from, TextStyle style = {})
{
    // Font and size are set on top of the style passed in, so the box and alignments chosen by the
    // caller survive.
    style.font = from.text("font");
    style.fontSize = from.number("font-size", style.fontSize);
    label.setStyle(std::move(style));
    label.setMaxWidth(from.number("max-width", 0));
    label.setTextColor(from.color("color", label.textColor()));
}

Ref<Node> buildLabel(Attributes& from)
{
    auto label = make<Label>();
    styleLabel(*label, from,
               {.box = from.size("box", {}), .horizontal = from.align("align"), .vertical = from.align("valign")});
    label->setText(from.text("text"));
    return label;
}

Ref<Node> buildButton(Attributes& from)
{
    auto button = make<Button>(from.path("image"), from.path("pressed"), from.path("disabled"));
    // A button with none of these attributes never has its title label touched. Any one of them is
    // enough to style the label and set the title, even to an empty text.
    if (from.hasAny({"text", "text-at", "font", "font-size", "max-width", "color"})) {
        styleLabel(button->titleLabel(), from, {.horizontal = Align::Center});
        button->titleLabel().setPosition(from.pair("text-at", {}));
        button->setTitle(from.text("text"));
    }
    return button;
}

Ref<Node> buildEditBox(Attributes& from)
{
    // The box starts without a size; applyCommon gives it the one from the file.
    auto box = make<EditBox>(Size(), from.path("image"));
    styleLabel(box->label(), from);
    box->setAlignment(from.align("align"));
    box->setPlaceholder(from.text("placeholder"));
    box->setMaxLength(truncateToInt(from.number("max-length", 0)));
    box->setDigitsOnly(from.flag("digits", false));
    box->setText(from.text("text"));
    return box;
}

Ref<Node> withState(const Ref<CheckBox>& box, Attributes& from)
{
    box->setChecked(from.flag("checked", false));
    return box;
}

Ref<Node> withPercent(const Ref<ProgressBar>& bar, Attributes& from)
{
    bar->setPercent(from.number("percent", 0));
    return bar;
}

Ref<Node> withBackground(const Ref<Panel>& panel, Attributes& from)
{
    panel->setBackgroundColor(from.color("fill", Black.withAlpha(0)));
    panel->setBackgroundPicture(from.path("image"));
    return panel;
}

Ref<Node> withScrolling(const Ref<ScrollView>& view, Attributes& from)
{
    const std::string direction = from.text("direction");
    // An absent or unknown direction means vertical.
    view->setDirection(direction == "horizontal" ? Direction::Horizontal
                       : direction == "both"     ? Direction::Both
                                                 : Direction::Vertical);
    view->setBounces(from.flag("bounce", false));
    // The view has no size from the file yet. It remembers this wish and applies it again in
    // onResize. A list replaces it with the measured length of its items whenever it lays them
    // out.
    view->setContentSize(from.size("content-size", {}));
    return withBackground(view, from);
}

Ref<Node> buildList(Attributes& from)
{
    auto list = make<ListView>();
    list->setSpacing(from.number("spacing", 0));
    list->setItemAlignment(from.align("align"));
    return withScrolling(list, from);
}

/// Null for an unknown kind.
Ref<Node> buildKind(std::string_view kind, Attributes& from)
{
    using Builder = Ref<Node> (*)(Attributes&);
    // Built at the first call and shared by all later ones. Each builder takes its attributes by
    // name, so the order in which the arguments of a constructor are evaluated does not matter.
    static const std::map<std::string_view, Builder> builders{
        {"node", [](Attributes&) { return make<Node>(); }},
        {"layer", [](Attributes&) -> Ref<Node> { return make<Layer>(); }},
        {"sprite", [](Attributes& a) -> Ref<Node> { return make<Sprite>(a.path("image")); }},
        {"label", buildLabel},
        {"button", buildButton},
        {"edit", buildEditBox},
        {"checkbox",
         [](Attributes& a) { return withState(make<CheckBox>(a.path("image"), a.path("checked-image")), a); }},
        {"switch",
         [](Attributes& a) {
             return withState(make<Switch>(a.path("image"), a.path("checked-image"), a.path("thumb")), a);
         }},
        {"bar", [](Attributes& a) { return withPercent(make<ProgressBar>(a.path("image"), a.path("track")), a); }},
        {"slider",
         [](Attributes& a) { return withPercent(make<Slider>(a.path("image"), a.path("track"), a.path("thumb")), a); }},
        {"panel", [](Attributes& a) { return withBackground(make<Panel>(), a); }},
        {"scroll", [](Attributes& a) { return withScrolling(make<ScrollView>(), a); }},
        {"list", buildList},
    };
    const auto found = builders.find(kind);
    return found == builders.end() ? nullptr : found->second(from);
}

// Runs after the kind's builder, so the defaults read from the node are those its constructor
// chose: a panel without "anchor" keeps its bottom left one. Only size and position get the room
// and can use percentages.
void applyCommon(Node& node, Attributes& from, Size room)
{
    node.setName(from.text("name"));
    node.setTag(truncateToInt(from.number("tag", NoTag)));
    node.setZ(truncateToInt(from.number("z", 0)));
    if (const char* key = from.take("key"))
        node.setTextKey(key);
    node.setSize(from.size("size", node.size(), room));
    node.setAnchor(from.pair("anchor", node.anchor()));
    node.setPosition(from.pair("at", {}, room));
    // One word scales both axes: "0.5" gives (0.5, 0.5).
    node.setScale(from.pair("scale", {1, 1}));
    node.setRotation(from.number("rotation", 0));
    node.setVisible(from.flag("visible", true));
    // The value has to lie between 0 and 255, since the cast keeps only the low eight bits and
    // would turn 256 into 0.
    node.setOpacity(static_cast<uint8_t>(truncateToInt(from.number("opacity", 255))));
    node.setColor(from.color("tint", White));
    node.setClipsChildren(from.flag("clip", node.clipsChildren()));
}

void applyWidget(Widget& widget, Attributes& from)
{
    widget.setEnabled(from.flag("enabled", true));
    widget.setTouchEnabled(from.flag("touch", widget.isTouchEnabled()));
    // Only a false value is passed on; otherwise the widget keeps the setting it was made with.
    if (!from.flag("swallow", true))
        widget.setSwallowsTouches(false);
    if (auto* pictured = dynamic_cast<PictureWidget*>(&widget))
        pictured->setCorners(from.insets("corners"));
}

} // namespace

Ref<Node> buildLayoutNode(const LayoutElement& element, Size room)
{
    Attributes from(element);
    Ref<Node> node = buildKind(element.kind, from);
    if (!node) {
        files::reportBadAsset(formatText("%s: element %s", element.file, element.kind));
        // A plain node takes the place of an unknown kind, so its common attributes still apply
        // and its children still have a parent.
        node = make<Node>();
    }
    applyCommon(*node, from, room);
    if (auto* widget = dynamic_cast<Widget*>(node.get()))
        applyWidget(*widget, from);
    // Has to come last: any attribute not yet taken here counts as unknown.
    from.reportUnread();
    return node;
}

} // namespace tumbix
