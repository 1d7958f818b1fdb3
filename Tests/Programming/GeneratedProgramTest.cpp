/*
 * Generates random programs and checks that the robot computes what each program means. The
 * generator builds the blocks and, beside them, a function that does the same work on four
 * variables, so the expected result never passes through the compiler. The test opens the blocks
 * in the editor, runs them and compares the variables. A false result stands for a break and
 * travels up through chains and branches until a loop absorbs it.
 */
#include "Programming/EditorTest.h"

#include "Core/Text.h"

#include <random>

namespace tumbix {
namespace {

/// Of "A" to "D".
using Variables = std::array<int, 4>;
/// What a block or chain does, worked out without statements. False after a break.
using Meaning = std::function<bool(Variables&)>;

class Generator {
public:
    explicit Generator(unsigned seed) : random_(seed) {}

    // Appends about length random steps to blocks and returns what they do. Of nine kinds four are
    // assignments, three branches and two loops; at depth 0 only assignments are left, which ends
    // the recursion.
    Meaning chain(Chain& blocks, int depth, int length)
    {
        std::vector<Meaning> steps;
        for (; length > 0; --length) {
            const int kind = below(depth > 0 ? 9 : 4);
            steps.push_back(kind < 4 ? assignment(blocks) : kind < 7 ? branch(blocks, depth) : loop(blocks, depth));
        }
        // The outermost chain, at depth 3, gets no break of its own, so its later steps are not
        // cut off at once.
        if (depth < 3 && below(6) == 0) {
            blocks.push_back({"BreakE"});
            steps.emplace_back([](Variables&) { return false; });
        }
        // all_of stops at the first false step, just as a break skips what follows it. The steps
        // are captured by value, because the function outlives this call.
        return
            [steps](Variables& v) { return std::ranges::all_of(steps, [&](const Meaning& step) { return step(v); }); };
    }

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }

    static std::string variable(const char* key, int index)
    {
        return formatText(R"("%s":{"typeName":"VariableE","defaultMap":{"Variable":"%c"}})", key, 'A' + index);
    }

    /// Two blocks: target = source * or + a number, then target %= 101, so that order and repetition show in the
    /// result.
    Meaning assignment(Chain& blocks)
    {
        // The draws come in a fixed order, so a seed always gives the same program. Moving one
        // changes all that follow.
        const int target = below(4);
        const int source = below(4);
        const int number = 2 + below(9);
        const int times = below(3) == 0;
        const auto add = [&](int from, const char* symbol, int operand) {
            blocks.push_back({"AssignmentE", formatText(R"("defaultMap":{"AssVar3":"%c","AssS":"%s","AssVar2":"%d"},)"
                                                        R"("changeMap":{%s})",
                                                        'A' + target, symbol, operand, variable("AssVar1", from))});
        };
        add(source, times ? "*" : "+", number);
        add(target, "%", 101);
        // Results stay between 0 and 100, so the largest value before the remainder is 100 * 10 =
        // 1000.
        return [=](Variables& v) {
            v[target] = (times ? v[source] * number : v[source] + number) % 101;
            return true;
        };
    }

    Meaning branch(Chain& blocks, int depth)
    {
        constexpr const char* Relations[] = {"<", "<=", ">", ">=", "==", "!="};
        const int left = below(4);
        const int right = below(4);
        const int relation = below(6);
        Block block{below(2) ? "ConditionE1" : "ConditionE2",
                    formatText(R"("changeC":{"typeName":"ConContainE","defaultMap":{"variable1":"%c","equal":"%s"},)"
                               R"("changeMap":{%s}})",
                               'A' + left, Relations[relation], variable("variable2", right))};
        // The branches are filled before the block is moved into the list. ConditionE2 has no
        // second branch, so its function stays empty, and the program simply goes on when the
        // condition fails.
        const Meaning then = chain(block.first, depth - 1, below(3));
        const Meaning otherwise = block.type == "ConditionE1" ? chain(block.second, depth - 1, below(3)) : Meaning();
        blocks.push_back(std::move(block));
        return [=](Variables& v) {
            const int a = v[left];
            const int b = v[right];
            // The results stand in the order of Relations, so one index picks both the symbol and
            // its outcome.
            const bool holds = std::array{a<b, a <= b, a> b, a >= b, a == b, a != b}[relation];
            return holds ? then(v) : !otherwise || otherwise(v);
        };
    }

    /// A loop without end gets a break as its last block.
    Meaning loop(Chain& blocks, int depth)
    {
        const int rounds = below(4);
        Block block = repeat(rounds ? formatText("LoopCount_%d", rounds) : "LoopInfinite_");
        const Meaning body = chain(block.first, depth - 1, below(4));
        // The break comes last, so the body runs to its end exactly once unless it breaks earlier.
        // That is why the function counts at least one round.
        if (!rounds)
            block.first.push_back({"BreakE"});
        blocks.push_back(std::move(block));
        return [=](Variables& v) {
            for (int round = 0; round < std::max(rounds, 1) && body(v); ++round) {
            }
            // A break in the body ends this loop only; the steps after it still run.
            return true;
        };
    }

    std::mt19937 random_;
};

using GeneratedProgram = EditorTest;

TEST_F(GeneratedProgram, ComputesOnTheRobotWhatItsTreeMeans)
{
    connect();
    drive("wait 0.5");
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        Chain program;
        // All four start at zero, which the robot's variables must do in every run too.
        Variables expected{};
        // One expression fills program and applies the returned meaning to expected.
        Generator(seed).chain(program, 3, 8)(expected);

        open(program);
        play({"tap btn_start", "wait 6", "robot did program ends"});
        for (size_t i = 0; i < expected.size(); ++i)
            drive(formatText("robot expect variable %c %d", 'A' + int(i), expected[i]));
        play({"tap btn_start", "wait 0.1", "robot trace"});
    }
}

} // namespace
} // namespace tumbix
