#pragma once
// A small directed graph of nodes linked by identifiers that answers shortest paths by number of hops.
// Nodes are added with links given as outside identities (a scene object's instance id, say); the graph
// translates them to its own identifiers as the nodes they name arrive.

#include <vector>

namespace Brambleton::Utils {

class Djikstra {
public:
    struct Node {
        Node() = default;
        Node(int instanceID, int id, const std::vector<int>& linkTo);

        int instanceID = 0;
        bool allLink = false;
        // Search scratch: hops from the search's start, and the node it was reached from.
        int distanceValue = -1;
        int nodeFromID = 0;
        std::vector<int> linkTo;
        int id = 0;
    };

    std::vector<Node> unCachedNodes;
    std::vector<Node> nodes;
    bool editSinceCached = false;

    // The new node's graph identifier: the number of nodes added since the last caching.
    int AddNode(int instanceID, std::vector<int> linkTo);
    // [to, the node before it, ..., from]; [to] alone when to cannot be reached.
    std::vector<int> ShortestPath(int from, int to);
    void CacheDatas();
    // Relaxes the link from -> to; true when it shortened the way to `to`.
    bool UpdateDistance(int from, int to);
    // The link target of `from` nearest to the last search's start; -1 when it has no links.
    int ClosesetNode(int from) const;
    // Gives the node with graph identifier toUpdate a new outside identity, identifier and links.
    void UdpateNodeConnections(int toUpdate, int instanceID, int trueID, std::vector<int> linkTo);

private:
    bool Contains(int id) const;
};

} // namespace Brambleton::Utils
