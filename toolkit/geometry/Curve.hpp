#pragma once
// An authored path through nodes joined by cubic Bézier segments. It is sampled once into a polyline
// whose steps know their share of the whole length, so that a progress from 0 to 1 moves along the path
// in proportion to distance, and a world point can be turned back into the progress of the nearest sample.

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Brambleton::Tools {

// How a node's two handles follow each other when one is moved.
enum class NodeDataType {
    Hard = 0,     // independent
    Soft = 1,     // opposite directions, each keeping its own length
    Symmetry = 2, // exact opposites
};

struct NodeData {
    std::string name;
    Engine::Vector3 position;
    // Handles towards the previous and the next node, relative to position.
    Engine::Vector3 controle_p;
    Engine::Vector3 controle_n;
    NodeDataType type = NodeDataType::Hard;
    // The segment from this node to the next: its length and its share of the whole (computed).
    float length = 0;
    float lengthInProgress = 0;
    bool isDirty = false;
    // Where this segment's samples start in the polyline (computed; -1 until then).
    int preComputedPathStart = -1;
};

struct ComputedPath {
    Engine::Vector3 position;
    // Distance from this sample to the next as a share of the whole path; 0 for the last sample.
    float lengthInProgress = 0;
};

class Curve {
public:
    std::vector<NodeData> path;
    // Kept for authoring tools; the operations below do not read them.
    bool loop = false;
    bool clamp2dXY = false;
    bool autoCompute = true;
    // Samples per segment beyond the first.
    int precision = 10;
    std::vector<ComputedPath> preComputedPath;
    float length = 0;

    void ComputePath();
    float PathLength() const { return length; }

    // The point at this share of the path's length (clamped to 0..1), in the path's own space.
    Engine::Vector3 EvalLocal(float progress);
    Engine::Vector3 EvalWorld(Engine::Vector3 curveAnchorPosition, Engine::Quaternion curveAnchorOrientation,
                              float progress);
    Engine::Vector3 EvalWorld(const Engine::GameObject& curveAnchor, float progress);

    // The progress of the sample nearest to a world point (the first of equally near ones).
    float ClosestNodeOnCurve(Engine::Vector3 curveAnchorPosition, Engine::Quaternion curveAnchorOrientation,
                             Engine::Vector3 worldPosition);
    float ClosestNodeOnCurve(const Engine::GameObject& curveAnchor, Engine::Vector3 position);

    // Editing; none of them recomputes the polyline. Node ids outside the path are ignored.
    void SwitchNodeType(int nodeID, NodeDataType newType);
    void MoveNode(int nodeID, Engine::Vector3 position);
    void MovedControle_Previous(int nodeID, Engine::Vector3 position);
    void MovedControle_Next(int nodeID, Engine::Vector3 position);
    static NodeData MoveNode(NodeData data, Engine::Vector3 position);
    static NodeData MovedControle_Previous(NodeData data, Engine::Vector3 position);
    static NodeData MovedControle_Next(NodeData data, Engine::Vector3 position);
    // The new value of the handle that was not moved.
    static Engine::Vector3 MovedControle_s(Engine::Vector3 controle_moved, Engine::Vector3 controle_not_moved,
                                           NodeDataType nodeType);

private:
    Engine::Vector3 SegmentPoint(std::size_t segment, float t) const;
    NodeData* Node(int nodeID);
};

} // namespace Brambleton::Tools
