#include "Settings/FAQScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/PageFrame.h"
#include "Core/Text.h"
#include "Settings/PageParts.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

constexpr int QuestionCount = 6;
constexpr float TapSlack = 5;
constexpr Color OpenTint{211, 211, 211};

bool isTap(const Touch& touch)
{
    const Point travel = touch.location - touch.start;
    return std::abs(travel.x) < TapSlack || std::abs(travel.y) < TapSlack;
}

void toggle(Node& entry, Button& question)
{
    Node* answer = question.require("Node_1");
    const bool opens = !answer->isVisible();
    answer->setVisible(opens);
    question.setColor(opens ? OpenTint : White);
    question.require("Image_2")->run(actions::rotateTo(0.25F, opens ? 90 : 0));

    // The answer hangs below its question, which therefore rises to the top of the taller entry.
    const Size room = opens ? answer->require("Image_1")->size() : Size();
    entry.setSize({question.width() + room.width, question.height() + room.height});
    question.setY(room.height);
}

void addEntry(ListView& list, int index)
{
    const auto entry = make<Widget>();
    Node* layout = entry->addChild(loadLayout(skinPath("Scene/helpSetScene/HelpNode.xml")));
    auto* question = layout->require<Button>("Button_1");
    question->require<Label>("Text_1")->setText(tr(formatText("FAQ_%d", index + 1)));
    question->require<Label>("Text_6")->setText(tr(formatText("problem_%d", index + 1)));
    question->setTag(index);
    question->setSwallowsTouches(false);
    question->onClick([&list, item = entry.get(), question] {
        if (isTap(question->touch())) {
            toggle(*item, *question);
            list.layOutItems();
        }
    });
    entry->setSize(question->size());
    list.addItem(entry);
}

} // namespace

void FAQScene::addList()
{
    ListView* list = pageFrame::addList(*pageFrame::addPage(*this, "problem")->parent(), 117);
    for (int index = 0; index < QuestionCount; ++index)
        addEntry(*list, index);
}

} // namespace tumbix
