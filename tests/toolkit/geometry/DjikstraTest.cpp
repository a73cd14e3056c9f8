/*
 * Checks a shortest-path search over directed links of equal cost. Nodes arrive under outside
 * identities, get ids by order of arrival and wait in an uncached list until caching moves them to
 * the list that searches use. A search also leaves distances in the nodes, which the closest-link
 * and distance-update calls then read.
 */
#include "toolkit/geometry/Djikstra.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Brambleton::Utils::Djikstra;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Nodes by outside identity (100 + graph id), links by outside identity too.
Djikstra Graph(const std::vector<std::vector<int>>& links) {
    Djikstra graph;
    for (std::size_t node = 0; node < links.size(); ++node) {
        std::vector<int> outside;
        for (const int target : links[node]) {
            outside.push_back(100 + target);
        }
        // Ids follow the order of adding, so outside identity 100 + k becomes id k, and the tables
        // below can use plain ids.
        EXPECT_EQ(graph.AddNode(100 + static_cast<int>(node), outside), static_cast<int>(node));
    }
    return graph;
}

TEST(DjikstraTest, ShortestPathsCountHopsAndListTheWayBackFromTheTarget) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> links;
        int from;
        int to;
        std::vector<int> path;
    };
    // A found path ends with the start. A result holding only the target means either that start
    // and target are the same or that no way leads there. Between equal ways the earlier link
    // wins, as a later equal distance does not replace it.
    const std::vector<Case> cases{
        {"a>b>c and a>c", {{1, 2}, {2}, {}}, 0, 2, {2, 0}},
        {"a>b>c only", {{1}, {2}, {}}, 0, 2, {2, 1, 0}},
        {"links point forward to nodes added later", {{3}, {}, {}, {1}}, 0, 1, {1, 3, 0}},
        {"unreachable target", {{1}, {}, {}}, 0, 2, {2}},
        {"against the links", {{1}, {}}, 1, 0, {0}},
        {"to itself", {{1}, {0}}, 1, 1, {1}},
        {"the first of equal ways", {{1, 2}, {3}, {3}, {}}, 0, 3, {3, 1, 0}},
        {"a cycle", {{1}, {2}, {0, 3}, {}}, 1, 3, {3, 2, 1}},
        {"a target outside the graph", {{1}, {}}, 0, 9, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Djikstra graph = Graph(c.links);
        EXPECT_THAT(graph.ShortestPath(c.from, c.to), ElementsAreArray(c.path));
    }
}

TEST(DjikstraTest, AddingTranslatesOutsideIdentitiesBothWaysAndCachingAppends) {
    Djikstra graph;
    EXPECT_EQ(graph.AddNode(70, {80, 99}), 0);
    EXPECT_EQ(graph.AddNode(80, {70}), 1);
    EXPECT_TRUE(graph.editSinceCached);
    // When 70 was added, 80 was still unknown; adding 80 turned that link into id 1.
    EXPECT_THAT(graph.unCachedNodes[0].linkTo, ElementsAre(1, 99)); // 99 is never added: kept as it is
    EXPECT_THAT(graph.unCachedNodes[1].linkTo, ElementsAre(0));
    EXPECT_EQ(graph.unCachedNodes[1].distanceValue, -1);
    graph.CacheDatas();
    EXPECT_FALSE(graph.editSinceCached);
    EXPECT_TRUE(graph.unCachedNodes.empty());
    EXPECT_EQ(graph.nodes.size(), 2u);
    // Identifiers count the uncached nodes only, so after caching they restart at 0.
    EXPECT_EQ(graph.AddNode(90, {}), 0);
    // Ids 0 and 1 still mean the nodes added as 70 and 80: node 90 goes behind them and does not
    // take over position 0.
    EXPECT_THAT(graph.ShortestPath(0, 1), ElementsAre(1, 0));
}

TEST(DjikstraTest, TheClosestLinkIsTheOneNearestTheLastSearchStart) {
    // The chain 0, 1, 2, 3 gives distances 0 to 3. Node 4 lists the nearest of its links last, so
    // list order cannot give the right answer by chance.
    Djikstra graph = Graph({{1}, {2}, {3}, {}, {3, 2, 1}});
    graph.ShortestPath(0, 3);
    EXPECT_EQ(graph.ClosesetNode(4), 1);
    EXPECT_EQ(graph.ClosesetNode(3), -1);
    EXPECT_FALSE(graph.UpdateDistance(3, 0)); // 0 is already nearer than 3 + 1
    // Going through node 0 costs 0 + 1, which beats the 3 that the chain gave node 3.
    EXPECT_TRUE(graph.UpdateDistance(0, 3));
    EXPECT_EQ(graph.nodes[3].distanceValue, 1);
}

TEST(DjikstraTest, UpdatingANodeRewritesItsIdentityAndLinks) {
    Djikstra graph = Graph({{1}, {}, {}});
    graph.ShortestPath(0, 2);
    // The new link is a graph id, 2, not an outside identity such as 102. It opens the way from 0
    // through 1 to 2.
    graph.UdpateNodeConnections(1, 500, 1, {2});
    EXPECT_EQ(graph.nodes[1].instanceID, 500);
    EXPECT_THAT(graph.ShortestPath(0, 2), ElementsAre(2, 1, 0));
}

} // namespace
