/*
 * Turns an HTML page into a list of text labels. The load method fetches the page, paragraphsOf
 * flattens its parse tree into pieces of text with a size each, and showPage makes one label of
 * each piece. The fonts are read when a page is shown, so they have to be set before the response
 * arrives.
 */
#include "Widgets/WebView.h"

#include "Scene/Label.h"

#include <gumbo.h>

namespace tumbix {
namespace {

constexpr float Margin = 32;
constexpr float ParagraphSpacing = 16;
constexpr float BodySize = 24;
constexpr Color Ink = Color::hex(0x1B2437);

struct Paragraph {
    std::string text;
    float fontSize = BodySize;
};

/// The size of the text in an element that starts a paragraph, or 0.
float paragraphSize(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_H1: return 36;
    case GUMBO_TAG_H2: return 30;
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: return 26;
    case GUMBO_TAG_P:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_DIV: return BodySize;
    default: return 0;
    }
}

// Looks at the end of what `text` already holds, so blanks collapse across calls too: "a " and
// then " b" give "a b". Leading blanks are dropped.
void appendCollapsingBlanks(std::string& text, std::string_view more)
{
    for (const char character : more) {
        // Without the cast, the bytes of UTF-8 letters would be negative where char is signed, and
        // would count as blanks.
        if (static_cast<uint8_t>(character) > ' ')
            text += character;
        else if (!text.empty() && !text.ends_with(' '))
            text += ' ';
    }
}

// Walks the tree in document order with a stack of its own. Text goes to the last paragraph, so
// "<div>a<p>b</p>c</div>" gives a, b and c.
std::vector<Paragraph> paragraphsOf(const std::string& html)
{
    GumboOutput* page = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    // One paragraph is there from the start, for text that comes before any element that opens
    // one.
    std::vector<Paragraph> paragraphs(1);
    // A null entry stands for the end of a paragraph's element.
    std::vector<const GumboNode*> pending{page->root};
    while (!pending.empty()) {
        const GumboNode* node = pending.back();
        pending.pop_back();
        if (!node)
            paragraphs.emplace_back();
        else if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE)
            appendCollapsingBlanks(paragraphs.back().text, node->v.text.text);
        if (!node || node->type != GUMBO_NODE_ELEMENT)
            continue;
        const GumboElement& element = node->v.element;
        if (element.tag == GUMBO_TAG_HEAD || element.tag == GUMBO_TAG_SCRIPT || element.tag == GUMBO_TAG_STYLE)
            continue;
        if (const float size = paragraphSize(element.tag); size > 0) {
            paragraphs.push_back({{}, size});
            // Pushed before the children, so it is popped after the last of them and what follows
            // gets a new paragraph in the body size.
            pending.push_back(nullptr);
        }
        // Pushed last to first, so that the first child is popped first.
        for (unsigned i = element.children.length; i-- > 0;)
            pending.push_back(static_cast<const GumboNode*>(element.children.data[i]));
    }
    gumbo_destroy_output(&kGumboDefaultOptions, page);
    // Nested elements open paragraphs that get no text; one of blanks alone is empty too.
    std::erase_if(paragraphs, [](const Paragraph& paragraph) { return paragraph.text.empty(); });
    return paragraphs;
}

} // namespace

WebView::WebView(Size size) : ListView(size)
{
    setAnchor(Middle);
    setBackgroundColor(White);
    setSpacing(ParagraphSpacing);
    setItemAlignment(Align::Center);
}

void WebView::setFonts(std::string body, std::string heading)
{
    bodyFont_ = std::move(body);
    headingFont_ = std::move(heading);
}

void WebView::load(const std::string& url)
{
    if (shouldLoad_ && !shouldLoad_(url))
        return;
    request_ =
        HttpClient::getInstance()->start({.url = url}, guard([this, url](const HttpResponse& response) {
                                             if (response.succeeded)
                                                 showPage(response.body);
                                             // A copy, so that the callback may be replaced while
                                             // it runs. On success the page is already shown by
                                             // then.
                                             if (const PageCallback report = response.succeeded ? loaded_ : failed_)
                                                 report(url);
                                         }));
}

void WebView::showPage(const std::string& html)
{
    removeAllItems();
    addItem(make<Node>());
    for (const auto& [text, fontSize] : paragraphsOf(html)) {
        auto label = make<Label>();
        // Sizes above 24, those of H1 to H4, take the heading font. A view 600 wide leaves 536 for
        // the text.
        label->setStyle({fontSize > BodySize ? headingFont_ : bodyFont_, fontSize, {width() - 2 * Margin, 0}});
        label->setTextColor(Ink);
        label->setText(text);
        addItem(label);
    }
    addItem(make<Node>());
    scrollToStart();
}

} // namespace tumbix
