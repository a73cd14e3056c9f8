/*
 * Samples the Bézier segments between nodes into a polyline and answers queries from it.
 * ComputePath stores each sample's distance to the next as a share of the total; EvalLocal walks
 * those shares forwards from a progress to a point, and ClosestNodeOnCurve adds them up from a
 * sample to a progress. Both compute the polyline only when it is empty, so after an edit the old
 * samples keep answering until ComputePath is called. The world variants only add the anchor's
 * position and rotation, and its scale plays no part.
 */
#include "toolkit/geometry/Curve.hpp"

#include "toolkit/motion/Tween.hpp"

#include "engine/data/EnumNames.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <limits>

namespace Brambleton::Tools {
namespace {

using Engine::Vector3;

} // namespace

// The handles are stored relative to their nodes, so each is added to its node's position to get a
// control point. `segment + 1` must be a valid node index.
Vector3 Curve::SegmentPoint(std::size_t segment, float t) const {
    const NodeData& from = path[segment];
    const NodeData& to = path[segment + 1];
    return Utils::Tween::Bezier_Quadratic(from.position, to.position, from.position + from.controle_n,
                                          to.position + to.controle_p, t);
}

// Each segment contributes precision + 1 samples, both ends included: with three nodes and a
// precision of 10 there are 22 samples, and the second segment starts at sample 11. The last node
// starts no segment, so its computed fields are left as they were.
void Curve::ComputePath() {
    preComputedPath.clear();
    length = 0;
    for (std::size_t segment = 0; segment + 1 < path.size(); ++segment) {
        NodeData& node = path[segment];
        node.length = 0;
        node.preComputedPathStart = static_cast<int>(preComputedPath.size());
        for (int step = 0; step <= precision; ++step) {
            // A precision of 0 would divide 0 by 0: the segment is then its first point alone.
            const float t = precision > 0 ? static_cast<float>(step) / static_cast<float>(precision) : 0.0f;
            const Vector3 point = SegmentPoint(segment, t);
            // A sample's distance is known only once its successor exists, so it is written back
            // here and the final sample keeps 0. The check also keeps `path[segment - 1]` in
            // range, as the very first sample has nothing before it.
            if (!preComputedPath.empty()) {
                ComputedPath& last = preComputedPath.back();
                const float distance = Vector3::Distance(last.position, point);
                last.lengthInProgress = distance;
                // The first sample of a segment repeats the previous segment's last one: the joint's
                // (normally zero) distance belongs to the previous segment.
                (step == 0 ? path[segment - 1] : node).length += distance;
            }
            preComputedPath.push_back({point, 0});
        }
        length += node.length;
    }
    // A path without length has no shares to give: every fraction stays 0.
    const float scale = length > 0 ? 1.0f / length : 0.0f;
    // Segments of length 3 and 1 give a scale of 0.25 and shares of 0.75 and 0.25.
    for (std::size_t segment = 0; segment + 1 < path.size(); ++segment) {
        path[segment].lengthInProgress = path[segment].length * scale;
    }
    for (ComputedPath& sample : preComputedPath) {
        sample.lengthInProgress *= scale;
    }
}

// Finds the segment first and then the sample in it, to avoid walking the whole polyline. With
// segment shares of 0.75 and 0.25, a progress of 0.9 skips the first segment and searches the
// second from a start of 0.75.
Vector3 Curve::EvalLocal(float progress) {
    if (preComputedPath.empty()) {
        ComputePath();
    }
    // Still empty when the path has fewer than two nodes: a single node answers with its own
    // position, no node with zero.
    if (preComputedPath.empty()) {
        return path.empty() ? Vector3::zero() : path.front().position;
    }
    progress = std::clamp(progress, 0.0f, 1.0f);
    const Vector3 last = preComputedPath.back().position;
    if (progress >= 1.0f) {
        return last;
    }
    float start = 0;
    std::size_t segment = 0;
    while (segment + 1 < path.size() && start + path[segment].lengthInProgress < progress) {
        start += path[segment].lengthInProgress;
        ++segment;
    }
    // Rounding can leave the shares summing to slightly less than the progress, and a node added
    // after the sampling still has a start of -1. Both cases answer with the end of the path.
    if (segment + 1 >= path.size() || path[segment].preComputedPathStart < 0) {
        return last;
    }
    // The bound is the end of the polyline and not of the segment, so a progress that rounding
    // pushes just past the segment is met in the next one.
    for (auto sample = static_cast<std::size_t>(path[segment].preComputedPathStart);
         sample + 1 < preComputedPath.size(); ++sample) {
        const float share = preComputedPath[sample].lengthInProgress;
        if (start + share >= progress) {
            // Coinciding samples have a share of 0, which must not be divided by.
            const float t = share > 0 ? std::clamp((progress - start) / share, 0.0f, 1.0f) : 0.0f;
            return Vector3::Lerp(preComputedPath[sample].position, preComputedPath[sample + 1].position, t);
        }
        start += share;
    }
    return last;
}

Vector3 Curve::EvalWorld(Vector3 curveAnchorPosition, Engine::Quaternion curveAnchorOrientation,
                         float progress) {
    return curveAnchorPosition + curveAnchorOrientation * EvalLocal(progress);
}

Vector3 Curve::EvalWorld(const Engine::GameObject& curveAnchor, float progress) {
    const Engine::Transform& anchor = *curveAnchor.transform();
    return EvalWorld(anchor.position(), anchor.rotation(), progress);
}

// Returns the progress of a sample, never of a point between two. Squared distances suffice, since
// they are only compared. With sample shares of 0.25, 0.25, 0.5 and 0, the third sample answers
// 0.5 and the last one 1. An empty path gives 0.
float Curve::ClosestNodeOnCurve(Vector3 curveAnchorPosition, Engine::Quaternion curveAnchorOrientation,
                                Vector3 worldPosition) {
    if (preComputedPath.empty()) {
        ComputePath();
    }
    float nearest = std::numeric_limits<float>::infinity();
    float progress = 0;
    float before = 0;
    for (const ComputedPath& sample : preComputedPath) {
        const Vector3 world = curveAnchorPosition + curveAnchorOrientation * sample.position;
        const float distance = (world - worldPosition).sqrMagnitude();
        if (distance < nearest) {
            nearest = distance;
            progress = before;
        }
        before += sample.lengthInProgress;
    }
    return progress;
}

float Curve::ClosestNodeOnCurve(const Engine::GameObject& curveAnchor, Vector3 position) {
    const Engine::Transform& anchor = *curveAnchor.transform();
    return ClosestNodeOnCurve(anchor.position(), anchor.rotation(), position);
}

// The pointer goes into `path`, so it is valid only until the path is resized.
NodeData* Curve::Node(int nodeID) {
    return nodeID >= 0 && static_cast<std::size_t>(nodeID) < path.size() ? &path[nodeID] : nullptr;
}

// The handles stay as they are; the new type takes effect when one of them is next moved.
void Curve::SwitchNodeType(int nodeID, NodeDataType newType) {
    if (NodeData* node = Node(nodeID)) {
        node->type = newType;
    }
}

void Curve::MoveNode(int nodeID, Vector3 position) {
    if (NodeData* node = Node(nodeID)) {
        *node = MoveNode(*node, position);
    }
}

void Curve::MovedControle_Previous(int nodeID, Vector3 position) {
    if (NodeData* node = Node(nodeID)) {
        *node = MovedControle_Previous(*node, position);
    }
}

void Curve::MovedControle_Next(int nodeID, Vector3 position) {
    if (NodeData* node = Node(nodeID)) {
        *node = MovedControle_Next(*node, position);
    }
}

// The handles need no change: being relative, they travel with the node.
NodeData Curve::MoveNode(NodeData data, Vector3 position) {
    data.position = position;
    data.isDirty = true;
    return data;
}

// `position` is the handle's new value relative to the node, not a point on the path.
NodeData Curve::MovedControle_Previous(NodeData data, Vector3 position) {
    data.controle_p = position;
    data.controle_n = MovedControle_s(data.controle_p, data.controle_n, data.type);
    data.isDirty = true;
    return data;
}

NodeData Curve::MovedControle_Next(NodeData data, Vector3 position) {
    data.controle_n = position;
    data.controle_p = MovedControle_s(data.controle_n, data.controle_p, data.type);
    data.isDirty = true;
    return data;
}

// Moving a handle to (3, 4, 0) when the other has length 2 gives (-3, -4, 0) for Symmetry, (-1.2,
// -1.6, 0) for Soft, and leaves the other alone for Hard. In Soft, a moved handle of nearly no
// length has no direction, so the other becomes zero too.
Vector3 Curve::MovedControle_s(Vector3 controle_moved, Vector3 controle_not_moved, NodeDataType nodeType) {
    switch (nodeType) {
    case NodeDataType::Symmetry:
        return -controle_moved;
    case NodeDataType::Soft: {
        const float movedLength = controle_moved.magnitude();
        const Vector3 direction = movedLength > 0.00001f ? controle_moved / movedLength : Vector3::zero();
        return -direction * controle_not_moved.magnitude();
    }
    case NodeDataType::Hard:
    default:
        return controle_not_moved;
    }
}

void RegisterCurve() {
    Engine::RegisterEnum<NodeDataType>(
        {{"Hard", NodeDataType::Hard}, {"Soft", NodeDataType::Soft}, {"Symmetry", NodeDataType::Symmetry}});
    Engine::Reflect<NodeData>("NodeData")
        .Field("name", &NodeData::name)
        .Field("position", &NodeData::position)
        .Field("controle_p", &NodeData::controle_p)
        .Field("controle_n", &NodeData::controle_n)
        .Field("type", &NodeData::type)
        .Field("length", &NodeData::length)
        .Field("lengthInProgress", &NodeData::lengthInProgress)
        .Field("isDirty", &NodeData::isDirty)
        .Field("preComputedPathStart", &NodeData::preComputedPathStart);
    Engine::Reflect<ComputedPath>("ComputedPath")
        .Field("position", &ComputedPath::position)
        .Field("lengthInProgress", &ComputedPath::lengthInProgress);
    Engine::Reflect<Curve>("Curve")
        .Field("path", &Curve::path)
        .Field("loop", &Curve::loop)
        .Field("clamp2dXY", &Curve::clamp2dXY)
        .Field("autoCompute", &Curve::autoCompute)
        .Field("precision", &Curve::precision)
        .Field("preComputedPath", &Curve::preComputedPath)
        .Field("length", &Curve::length);
}

} // namespace Brambleton::Tools
