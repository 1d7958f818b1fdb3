#pragma once

#include "Render/TextBlock.h"
#include "Widgets/ScrollView.h"

namespace tumbix {

/// A scroll view that lines its items up, from the top or the left. The items are the children of its content.
class ListView : public ScrollView {
public:
    explicit ListView(Size size = {}, Direction direction = Direction::Vertical);

    void setDirection(Direction direction) override;
    void setSpacing(float spacing);
    /// Where items stand across the list: at its left or top (at first), in the middle, or at the other side.
    void setItemAlignment(Align alignment);

    const std::vector<Ref<Node>>& items() const { return content().children(); }
    /// Null for an index outside the list.
    Node* item(int index) const;
    int itemCount() const { return static_cast<int>(items().size()); }

    template <class T>
    T* addItem(const Ref<T>& item)
    {
        insertItem(item, itemCount());
        return item;
    }
    void insertItem(const Ref<Node>& item, int index);
    void removeItem(int index);
    void removeAllItems();
    /// Lines the items up again; needed only after one of them has changed its size.
    void layOutItems();

    /// `addModelItem` appends a copy of the model as its layout file describes it.
    void setItemModel(const Ref<Node>& model) { model_ = model; }
    Node* addModelItem();

    /// Began when a finger lands on an item; then Ended for a tap, or Cancelled for a scroll.
    void onItemTouch(std::function<void(int index, TouchPhase phase)> callback) { itemTouched_ = std::move(callback); }
    /// The item that was touched last, or -1.
    int selectedIndex() const { return selected_; }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void onResize() override;

private:
    int indexAt(Point world) const;

    Ref<Node> model_;
    std::function<void(int, TouchPhase)> itemTouched_;
    float spacing_ = 0;
    int selected_ = -1;
    Align alignment_ = Align::Start;
};

} // namespace tumbix
