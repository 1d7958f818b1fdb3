#pragma once

#include "AppShell/Json.h"
#include "Programming/Core/ElementRow.h"
#include "Programming/Core/ElementTypes.h"
#include "Programming/Core/ProgrammingStatement.h"
#include "Scene/Label.h"
#include "Scene/Layer.h"

#include <map>

namespace tumbix {

class ElementDrag;

/// Only a placed block is part of the program, and only its inputs react to taps.
enum eElementState : int { StateMenu, StateDragging, StatePlaced, StateLoose };

/// Where a chain goes: after a block, or to the head of the branch with that number.
enum eCopyPosType : int { CopyNowhere = -1, CopyAfter = 0, CopyCenter1 = 1, CopyCenter2 = 2 };

struct SymbolCode {
    std::string_view symbol;
    int code = 0;
};

/// A block. The scene graph holds the program: the next block and the heads of the branches are child nodes, so a
/// block takes all that hangs on it along when it is moved or destroyed. Its frame hangs below its origin.
///
/// A block class gives `initUI` its table of inputs and overrides `getStatement` (docs/programs.md).
class ElementBase : public Layer {
public:
    using Inputs = std::map<std::string_view, ElementNode*>;
    /// May put another block in the chain's place; true means that nothing is to be linked.
    using DropCallback = std::function<bool(ElementBase*& chain, eCopyPosType position)>;

    ~ElementBase() override;

    // Making blocks (ElementFactory.cpp). Null for a name that makes none.

    static Ref<ElementBase> createWithType(std::string_view type);
    /// With the inputs that a block's object holds; its links are the loader's business.
    static Ref<ElementBase> createFromJson(JsonView object);
    static bool isBlockType(std::string_view type);
    /// A new block of this type with default inputs; null for the start block.
    Ref<ElementBase> clone() const;

    const std::string& getElementType() const { return elementType_; }
    eElementPosType getElementPosType() const { return posTypeOf(elementType_); }
    eElementState getCurState() const { return curState_; }
    /// For the block and all that hangs on it.
    void setAllCurState(eElementState state);

    // Inputs (ElementInputs.cpp).

    /// After the user has changed that input.
    virtual void freshShow(const std::string& key);
    /// Redraws every input, in the row's order, then calls `changedData`.
    virtual void refreshData();
    /// Lays the block out again, and the block that holds it.
    void changedData();
    /// Sizes an input's button to its label.
    static void refreshNodeSize(Node* button, Node* label);

    /// The entry with this key or, for a decoration, this node name. It must be in the block's table.
    ElementNode& entry(std::string_view key) { return vecElementNode_[entryIndex(key)]; }
    const ElementNode& entry(std::string_view key) const { return vecElementNode_[entryIndex(key)]; }
    const std::string& value(std::string_view key) const { return entry(key).data->dataValue; }
    void setValue(std::string_view key, std::string text) { entry(key).data->dataValue = std::move(text); }
    const Inputs& getMapDefaulNode() const { return mapDefaulNode_; }

    /// Lays a data block on an input, or a condition block into the slot, in place of what lies there.
    void putIntoInput(ElementNode& input, ElementBase& block);
    void putIntoSlot(ElementBase& condition);
    /// The block that holds this data or condition block gives it up and shows its own input or default again.
    void leaveHolder();
    ElementBase* getDataTypePosParentE() const { return getElementPosType() == PosData ? holder_ : nullptr; }
    ElementBase* getProConditionElement() const { return getElementPosType() == PosCondition ? holder_ : nullptr; }
    ElementBase* getConditionElement() const { return conditionElement_; }
    ElementBase* getDefaultConElement() const { return defaultConElement_; }

    // Links (ElementLinks.cpp). These operations keep links, nodes and hidden partners in step.

    ElementBase* getNextElement() const { return nextElement_; }
    ElementBase* getProElement() const { return proElement_; }
    ElementBase* getCenterElement1() const { return centerElements_[0]; }
    ElementBase* getCenterElement2() const { return centerElements_[1]; }
    /// The container in one of whose branches the block lies.
    ElementBase* getContainer() const { return container_; }
    ElementBase* getProCenterElement1() const { return branch_ == CopyCenter1 ? container_ : nullptr; }
    ElementBase* getProCenterElement2() const { return branch_ == CopyCenter2 ? container_ : nullptr; }
    ElementBase* getLastElement();
    /// The hidden block that a loop, sound or rocker block keeps as its next one.
    ElementBase* getPartner() const { return nextElement_ && nextElement_->isPartner_ ? nextElement_ : nullptr; }
    bool isPartner() const { return isPartner_; }

    /// Splices a chain in, after the partner if there is one; it takes this block's state, and containers grow.
    void insertChain(ElementBase& chain, eCopyPosType position);
    /// Hangs a chain on a free place and resizes nothing: for building a whole program.
    void attach(ElementBase& chain, eCopyPosType position);
    /// Unlinks the block with all that follows it. Its node stays where it is, for the caller to move.
    void cutAbove();
    /// The same for the block and its partner alone; what followed closes the gap.
    void cutOut();

    // Shape and drop areas. `a` and `b` are the ends of the dragged block's top edge, in the world.

    const Rect& getTouchRect() const { return touchRect_; }
    Widget* getImgProgramFrame() const { return imgProgramFrame_; }
    virtual Point getNextElementPos() const;
    virtual Point getCenterElementPos(int /*branch*/) const { return {}; }
    /// From this block's origin down to where a block after its chain would go.
    float getAllHeight() const;
    /// Fits a container to one of its branches; the second form goes on to the containers around it.
    virtual void freshSelfElementSize(int /*branch*/) {}
    void freshProElementSize(int branch);
    static bool isContainPos(const Node* node, const Rect& rect, Point a, Point b);
    /// Whether one of the block's drop areas is hit. The chain is then inserted, unless the callback says otherwise.
    bool isContainAndAdd(Point a, Point b, ElementBase* chain, const DropCallback& callback);

    /// Null for a block that cannot be picked up.
    ElementDrag* getDrag() const { return drag_.get(); }
    void setEventListenerSwallow(bool swallows);

    // Statements (ElementStatements.cpp).

    /// While compiling, the index of its first statement; while saving, its place in its group.
    int getCurIndex() const { return curIndex_; }
    void setCurIndex(int index) { curIndex_ = index; }
    /// How many statements `getStatement` appends.
    int getSentenceCount() const { return sentenceCount_; }
    void setSentenceCount(int count) { sentenceCount_ = count; }
    /// The block that runs after this one and all that is nested in it.
    const ElementBase* getCenterNextElement() const;
    /// The index of the statement that runs after the block.
    int indexAfter() const { return indexOf(getCenterNextElement()); }
    /// Works out `jumps`, once every block has its index.
    virtual void resetProNextIndex() { jumps_ = {indexAfter(), 0}; }
    Jumps jumps() const { return jumps_; }
    /// Appends the block's statements to `statements()`. With a count of 0 it only gives its variables their codes.
    virtual void getStatement() {}

    // The block's object in a program file (ElementJson.cpp).

    rapidjson::Value getRapidjson(JsonAllocator& allocator) const;
    /// Reads the inputs and the blocks that lie in them, then calls `refreshData`.
    void initRapidjson(JsonView object);

protected:
    /// The next block's top edge lies this far above the bottom of the frame, where the notches meet.
    static constexpr float NextOverlap = 8.5F;

    explicit ElementBase(std::string_view type);

    /// Loads "Scene/ProgrammingScene/ElementNode/<layout>.xml", whose first node is the frame, and builds the row.
    /// The factory draws the inputs afterwards.
    void initUI(std::string_view layout, InputMap map, std::vector<RowEntry> table);
    /// Lays the row out and fits the frame to it.
    virtual void refreshImgFrameSize();
    void setTouchRect(const Rect& rect) { touchRect_ = rect; }
    virtual eCopyPosType dropAreaAt(Point a, Point b) const;
    /// Called on a block when it becomes another's hidden partner. Overrides call the base.
    virtual void becomePartner();
    /// Gives an if block the condition that it shows while its slot is empty.
    void setDefaultConElement(Node& slot, const Ref<ElementBase>& condition);
    /// In ElementFactory.cpp, since the pads know the blocks.
    static void openPad(ImputShowType pad, Widget& input);

    /// An input's value as a whole number, and as the code of the variable that it names.
    int integer(std::string_view key) const;
    uint8_t variableCode(std::string_view key) const;
    /// The code of the symbol that an input holds; a symbol that the table lacks counts as its first.
    int symbolCode(std::string_view key, std::span<const SymbolCode> table) const;
    /// The variable that lies on the input, or else its number. A name without a code gets one by the first call
    /// that meets it, so read operands in separate statements, in a fixed order.
    Operand operand(std::string_view key) const;

    /// The index of the first statement that runs when the program reaches this block.
    static int indexOf(const ElementBase* block);
    void setJumps(Jumps jumps) { jumps_ = jumps; }

private:
    size_t entryIndex(std::string_view key) const;

    static Ref<ElementBase> create(std::string_view type, JsonView object);
    /// What needs the finished object: the partner and the touch listener.
    void init();
    void addEntry(RowEntry& line, Node& layout, InputMap map);
    void onTouchInput(ElementNode& input, ImputShowType pad);
    void refreshInput(ElementNode& input);

    ElementBase*& linkAt(eCopyPosType position);
    void setAllContainer(ElementBase* container, int branch);

    std::string elementType_;
    eElementState curState_ = StateMenu;
    int curIndex_ = -1;
    int sentenceCount_ = 1;
    Jumps jumps_;
    Rect touchRect_;
    Widget* imgProgramFrame_ = nullptr;

    ElementBase* proElement_ = nullptr;
    ElementBase* nextElement_ = nullptr;
    std::array<ElementBase*, 2> centerElements_{};
    ElementBase* container_ = nullptr;
    int branch_ = 0;
    bool isPartner_ = false;

    ElementBase* holder_ = nullptr;
    ElementBase* conditionElement_ = nullptr;
    ElementBase* defaultConElement_ = nullptr;

    /// Never resized after `initUI`: the maps and the buttons' callbacks point into it.
    std::vector<ElementNode> vecElementNode_;
    Inputs mapDefaulNode_;
    Inputs mapSelfNode_;
    std::unique_ptr<ElementDrag> drag_;
};

} // namespace tumbix
