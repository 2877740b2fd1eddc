/*
 * Turns a polyline into one triangle strip's worth of mesh, two vertices to a point, and hands it
 * to the painter in a single call. Width, colour and the texture's u all follow the distance
 * travelled, not the point's index.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/graphics/Painter.h"

namespace Tumbo {

void LineRenderer::Draw(Painter& painter) {
    std::vector<Vec2> path = points;
    // Repeated neighbours would leave a point with no direction, and normalizing a zero vector
    // gives no usable heading.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    if (!(length > 0))
        return;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    float travelled = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 before = path[i > 0 ? i - 1 : i], after = path[std::min(i + 1, path.size() - 1)];
        travelled += glm::distance(before, path[i]);
        const float along = travelled / length;
        // Where the line doubles back on itself, as in A, B, A, both neighbours coincide and the
        // incoming segment gives the heading.
        const Vec2 heading = glm::normalize(after != before ? after - before : path[i] - before);
        const Vec2 side = Vec2(-heading.y, heading.x) * (Lerp(startWidth, endWidth, along) / 2);
        const Color color = Lerp(startColor, endColor, along);
        vertices.push_back({path[i] - side, {along, 0}, color});
        vertices.push_back({path[i] + side, {along, 1}, color});
        // At the second point `last` is 3, giving triangles 0, 1, 3 and 2, 3, 0.
        if (const int last = static_cast<int>(vertices.size()) - 1; i > 0)
            indices.insert(indices.end(), {last - 3, last - 2, last, last - 1, last, last - 3});
    }

    const Painter::Scope scope(painter);
    if (worldSpace)
        painter.SetTransform({});
    Paint paint;
    paint.additive = additive;
    painter.DrawMesh(texture, vertices, indices, paint);
}

} // namespace Tumbo
