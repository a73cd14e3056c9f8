/*
 * Checks a stack that also allows removal from its middle, and a priority queue that keeps equal
 * priorities in arrival order. The queue works on pointers to jobs owned by the test. Two helpers
 * turn the containers into lists of strings for comparison: one only reads the stack, the other
 * empties the queue.
 */
#include "toolkit/core/containers/PriorityQueue.hpp"
#include "toolkit/core/containers/StackList.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Brambleton::Tools::IPrioritizable;
using Brambleton::Tools::PriorityQueue;
using Brambleton::Tools::StackList;
using testing::ElementsAre;

// Iteration runs from the bottom to the top, so the item pushed last comes last.
std::vector<std::string> Contents(const StackList<std::string>& stack) {
    return {stack.begin(), stack.end()};
}

TEST(StackListTest, PushPopAndPeekWorkOnTheTop) {
    StackList<std::string> stack;
    stack.Push("a");
    stack.Push("b");
    EXPECT_EQ(stack.Peek(), "b");
    EXPECT_EQ(stack.Pop(), "b");
    EXPECT_EQ(stack.Pop(), "a");
    EXPECT_EQ(stack.Count(), 0);
}

TEST(StackListTest, RemoveFromTheMiddleKeepsTheOthersInOrder) {
    StackList<std::string> stack;
    for (const char* item : {"a", "b", "c", "b", "d"}) {
        stack.Push(item);
    }
    EXPECT_TRUE(stack.Remove("b"));
    EXPECT_THAT(Contents(stack), ElementsAre("a", "c", "b", "d")); // only the first equal one, bottom up
    EXPECT_FALSE(stack.Remove("x"));
    // The b pushed after c is still there, since one call removes one item.
    EXPECT_TRUE(stack.Contains("b"));
    EXPECT_EQ(stack.Peek(), "d");
}

// A negative result puts this job ahead of the other: priority 1 against 5 gives -4, so "first"
// leaves the queue before "late".
struct Job : IPrioritizable<Job> {
    Job(int priority, std::string name) : priority(priority), name(std::move(name)) {}
    int priority;
    std::string name;
    int Prioritize(const Job& toCompare) const override { return priority - toCompare.priority; }
};

// Leaves the queue empty. A null from Pop ends the loop, which works because null elements are not
// stored.
std::vector<std::string> Drain(PriorityQueue<Job>& queue) {
    std::vector<std::string> names;
    while (Job* job = queue.Pop()) {
        names.push_back(job->name);
    }
    return names;
}

TEST(PriorityQueueTest, PopsByPriorityAndEqualPrioritiesInArrivalOrder) {
    // The jobs are declared before the queue that points to them, so they outlive it.
    Job late(5, "late"), first(1, "first"), tieA(3, "tieA"), tieB(3, "tieB"), tieC(3, "tieC");
    PriorityQueue<Job> queue(&late, &tieA, nullptr, &first);
    // One tie came in through the constructor and two come in here; the arrival order has to hold
    // across both.
    queue.Push(&tieB, &tieC);
    EXPECT_EQ(queue.Count(), 5); // the null element is skipped
    EXPECT_EQ(queue.Peek(), &first);
    EXPECT_THAT(Drain(queue), ElementsAre("first", "tieA", "tieB", "tieC", "late"));
}

TEST(PriorityQueueTest, EmptyQueueGivesNullAndRemoveReportsWhetherItFound) {
    Job a(1, "a"), b(2, "b");
    PriorityQueue<Job> queue;
    EXPECT_EQ(queue.Pop(), nullptr);
    EXPECT_EQ(queue.Peek(), nullptr);
    queue.Push(&a, &b);
    EXPECT_TRUE(queue.Remove(&a));
    EXPECT_FALSE(queue.Remove(&a));
    EXPECT_EQ(queue.Peek(), &b);
    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
}

} // namespace
