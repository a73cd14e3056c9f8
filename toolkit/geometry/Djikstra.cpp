/*
 * Finds fewest-hop routes with a breadth-first search over nodes addressed by their position in
 * `nodes`. New nodes wait in unCachedNodes until ShortestPath, seeing editSinceCached set, moves
 * them over through CacheDatas. Each search leaves its distances and predecessors in the nodes,
 * and ClosesetNode reads those distances, so its answer depends on the last search that ran.
 */
#include "toolkit/geometry/Djikstra.hpp"

#include <algorithm>
#include <deque>
#include <limits>

namespace Brambleton::Utils {

Djikstra::Node::Node(int instanceID, int id, const std::vector<int>& linkTo)
    : instanceID(instanceID), distanceValue(-1), nodeFromID(0), linkTo(linkTo), id(id) {}

int Djikstra::AddNode(int instanceID, std::vector<int> linkTo) {
    editSinceCached = true;
    const int id = static_cast<int>(unCachedNodes.size());
    const auto translate = [&](Node& existing) {
        if (const auto link = std::find(linkTo.begin(), linkTo.end(), existing.instanceID);
            link != linkTo.end()) {
            *link = existing.id;
        }
        std::replace(existing.linkTo.begin(), existing.linkTo.end(), instanceID, id);
    };
    // Both lists are visited because links can point either way: the newcomer may name an older
    // node, and an older node may have been waiting for the newcomer's instanceID.
    std::for_each(unCachedNodes.begin(), unCachedNodes.end(), translate);
    std::for_each(nodes.begin(), nodes.end(), translate);
    unCachedNodes.emplace_back(instanceID, id, linkTo);
    return id;
}

void Djikstra::CacheDatas() {
    editSinceCached = false;
    nodes.insert(nodes.end(), unCachedNodes.begin(), unCachedNodes.end());
    unCachedNodes.clear();
}

bool Djikstra::Contains(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < nodes.size();
}

bool Djikstra::UpdateDistance(int from, int to) {
    if (!Contains(from) || !Contains(to)) {
        return false;
    }
    const int distance = nodes[from].distanceValue;
    // The maximum marks an unreached node and is ruled out first, as adding 1 to it would
    // overflow. A tie is refused too: from 2 hops away, a target already at 3 keeps its
    // predecessor and is not queued again.
    if (distance == std::numeric_limits<int>::max() || distance + 1 >= nodes[to].distanceValue) {
        return false;
    }
    nodes[to].distanceValue = distance + 1;
    nodes[to].nodeFromID = from;
    return true;
}

std::vector<int> Djikstra::ShortestPath(int from, int to) {
    if (editSinceCached) {
        CacheDatas();
    }
    for (Node& node : nodes) {
        node.distanceValue = std::numeric_limits<int>::max();
        node.nodeFromID = -1;
    }
    std::deque<int> queue;
    if (Contains(from)) {
        // Distance 0 cannot be improved, so the start keeps predecessor -1, which stops the walk
        // back. With links 0 to 1 to 2, a search from 0 to 2 returns {2, 1, 0}.
        nodes[from].distanceValue = 0;
        queue.push_back(from);
    }
    while (!queue.empty()) {
        const int current = queue.front();
        queue.pop_front();
        // Links to nodes that were never added keep their outside value and lead nowhere.
        for (const int target : nodes[current].linkTo) {
            if (target >= 0 && UpdateDistance(current, target)) {
                queue.push_back(target);
            }
        }
    }
    std::vector<int> result{to};
    // Each step back is one hop nearer the start, so the walk ends within the node count.
    for (int step = Contains(to) ? nodes[to].nodeFromID : -1; step >= 0; step = nodes[step].nodeFromID) {
        result.push_back(step);
    }
    return result;
}

int Djikstra::ClosesetNode(int from) const {
    if (!Contains(from)) {
        return -1;
    }
    int closest = -1;
    for (const int target : nodes[from].linkTo) {
        // On a tie the earlier link wins.
        if (Contains(target) && (closest < 0 || nodes[target].distanceValue < nodes[closest].distanceValue)) {
            closest = target;
        }
    }
    return closest;
}

void Djikstra::UdpateNodeConnections(int toUpdate, int instanceID, int trueID, std::vector<int> linkTo) {
    for (std::vector<Node>* list : {&nodes, &unCachedNodes}) {
        for (Node& node : *list) {
            if (node.id == toUpdate) {
                node.instanceID = instanceID;
                node.id = trueID;
                // The return below ends the loop at the first match, so linkTo is moved from only
                // once.
                node.linkTo = std::move(linkTo);
                editSinceCached = true;
                return;
            }
        }
    }
}

} // namespace Brambleton::Utils
