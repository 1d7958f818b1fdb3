/*
 * Moves and scales the canvas, and turns its blocks into a program file's text and back. serialise
 * writes each chain as a group, with the start block's chain first; load builds the chains again
 * from a ProgramFile. load does not test the links itself: it relies on ProgramFile::check having
 * shown that they form a tree. Both carry the canvas's position and scale along.
 */
#include "Programming/Editor/ProgramCanvas.h"

#include "AppShell/Constants.h"
#include "AppShell/GlobalFunction.h"
#include "Programming/Core/ElementTree.h"

namespace tumbix::programCanvas {
namespace {

using rapidjson::Value;

/// The change of scale for each unit that two fingers move apart.
constexpr double PinchGain = 0.01;
/// A chain that a damaged file has lost the link to lies loose, this far below the one before it.
constexpr float StrayChainGap = 40;

float heldScale(float scale)
{
    return std::clamp(scale, LeastScale, MostScale);
}

void addPoint(Value& object, const char* key, Point point, JsonAllocator& allocator)
{
    Value pair(rapidjson::kObjectType);
    GlobalFunction::addMemberToObject(pair, "x", point.x, allocator);
    GlobalFunction::addMemberToObject(pair, "y", point.y, allocator);
    GlobalFunction::addMemberToObject(object, key, pair, allocator);
}

void pushBackMember(Value& groups, JsonAllocator& allocator, ElementBase& head)
{
    const std::vector<ElementBase*> blocks = ElementTree::inOrder(head);
    // All indices are set before any block is written, because a link in the file is the place of
    // a block in its group. They start from 0 in each group.
    for (size_t i = 0; i < blocks.size(); ++i)
        blocks[i]->setCurIndex(static_cast<int>(i));
    Value elements(rapidjson::kArrayType);
    for (const ElementBase* block : blocks)
        elements.PushBack(block->getRapidjson(allocator), allocator);

    Value group(rapidjson::kObjectType);
    addPoint(group, PosKey, head.position(), allocator);
    GlobalFunction::addMemberToObject(group, ElementKey, elements, allocator);
    groups.PushBack(group, allocator);
}

/// Makes a stored block, hangs it on `owner` and returns it.
ElementBase* buildLinked(ElementBase& owner, eCopyPosType position, const ProgramFile::Block& stored)
{
    // A block comes with its partner, which takes the stored one's place, or stands in when the file has none.
    ElementBase* partner = position == CopyAfter ? owner.getPartner() : nullptr;
    if (partner && partner->getElementType() == stored.type) {
        partner->initRapidjson(stored.object);
        return partner;
    }
    const Ref<ElementBase> block = ElementBase::createFromJson(stored.object);
    (partner ? *partner : owner).attach(*block, position);
    return block;
}

Ref<ElementBase> buildChain(const ProgramFile::Group& group, int first)
{
    Ref<ElementBase> head = ElementBase::createFromJson(group.blocks[first].object);
    // A stack of its own instead of recursion keeps a chain of thousands of blocks from using up
    // the call stack. A block is attached before its own links are followed, so each has its owner
    // ready.
    std::vector<std::pair<ElementBase*, int>> pending{{head, first}};
    while (!pending.empty()) {
        const auto [block, index] = pending.back();
        pending.pop_back();
        for (const eCopyPosType position : {CopyAfter, CopyCenter1, CopyCenter2}) {
            if (const int link = group.blocks[index].links[position]; link != ProgramFile::NoBlock)
                pending.emplace_back(buildLinked(*block, position, group.blocks[link]), link);
        }
    }
    ElementTree::refreshSize(*head);
    return head;
}

} // namespace

void zoom(Node& canvas, float scale, Point pivot)
{
    scale = heldScale(scale);
    // The old scale is needed here, so the position comes before setScale. With the canvas at x
    // 100, the pivot at 300 and the scale going from 1 to 2, the new x is 300 - 200 * 2 = -100.
    canvas.setPosition(pivot + (canvas.position() - pivot) * scale / canvas.scale().x);
    canvas.setScale(scale);
}

void followFingers(Node& canvas, std::span<const Touch> touches)
{
    // There must be at least one touch; a third and later ones are ignored.
    Point pan = touches[0].delta();
    if (touches.size() > 1) {
        const Touch& first = touches[0];
        const Touch& second = touches[1];
        const float spread = GlobalFunction::getTwoPointDis(first.location, second.location) -
                             GlobalFunction::getTwoPointDis(first.previous, second.previous);
        const Point middle = (first.location + second.location) / 2;
        // Fingers going from 200 to 250 apart add 50 * 0.01 = 0.5 to the scale.
        zoom(canvas, static_cast<float>(canvas.scale().x + spread * PinchGain), middle);
        pan = middle - (first.previous + second.previous) / 2;
    }
    canvas.setPosition(canvas.position() + pan);
}

std::string serialise(const Node& canvas, ElementBase& start)
{
    rapidjson::Document document(rapidjson::kObjectType);
    JsonAllocator& allocator = document.GetAllocator();
    addPoint(document, PosKey, canvas.position(), allocator);
    addPoint(document, ScaleKey, canvas.scale(), allocator);

    Value groups(rapidjson::kArrayType);
    pushBackMember(groups, allocator, start);
    for (const Ref<Node>& child : canvas.children()) {
        // The start block is left out because its group is already written, and children that are
        // not blocks are passed over.
        if (auto* head = dynamic_cast<ElementBase*>(child.get()); head && head != &start)
            pushBackMember(groups, allocator, *head);
    }
    GlobalFunction::addMemberToObject(document, ElementGroupKey, groups, allocator);
    return writeJson(document);
}

ElementBase* load(Node& canvas, const ProgramFile& file)
{
    if (file.position)
        canvas.setPosition(*file.position);
    if (file.scale)
        canvas.setScale({heldScale(file.scale->x), heldScale(file.scale->y)});
    canvas.removeAllChildren();

    ElementBase* start = nullptr;
    for (const ProgramFile::Group& group : file.groups) {
        Point position = group.position;
        for (const int first : group.heads) {
            ElementBase* head = canvas.addChild(buildChain(group, first));
            head->setPosition(position);
            // With y 500 and a chain 200 high, the next stray chain lies at 500 - 240 = 260.
            position.y -= head->getAllHeight() + StrayChainGap;
            const bool isProgram = head->getElementType() == sElementTpye::BeginE;
            head->setAllCurState(isProgram ? StatePlaced : StateLoose);
            // A checked file has exactly one start block among its heads, so start is set by the
            // end.
            if (isProgram)
                start = head;
            else
                GlobalFunction::setNodeGLProgramColor(head, MyGLProgram::ColorGrey, true);
        }
    }
    return start;
}

} // namespace tumbix::programCanvas
