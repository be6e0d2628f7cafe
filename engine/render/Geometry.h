#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/platform/Math.h"

// Triangle meshes for SDL_RenderGeometry, built in output pixels (y-down).
// Edges are anti-aliased by a feather: a strip one pixel wide, centred on the
// true edge, whose alpha falls from the colour's to zero.
namespace engine {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Work space of the Append functions, kept between calls to save allocations.
    std::vector<Vec2> work1;
    std::vector<Vec2> work2;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int Add(Vec2 position, SDL_Color color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);
    // Two triangles a-b-c and a-c-d.
    void AddQuad(int a, int b, int c, int d);
};

// A convex outline in either winding; repeated points are ignored.
void AppendConvexPolygon(Mesh& mesh, std::span<const Vec2> outline, SDL_Color color);

// The feather of a convex outline alone: a ring of solid points half a pixel
// inside the edge, each followed by a clear one half a pixel outside, joined by
// the feather's quads. Returns the index of the ring's first vertex, or -1
// (adding nothing) when the outline has no area.
int AppendFeatherRing(Mesh& mesh, std::span<const Vec2> outline, SDL_Color color);
// Fills the inside of the ring that starts at vertex `first` as one fan.
void AppendRingFan(Mesh& mesh, int first);

// Splits the inside of a convex polygon whose points lie on whole pixels into a
// cross of up to three axis-aligned rectangles, added to `rects`, and the four
// corners beyond it, added to `mesh` as triangles of `color`. Every cut runs along
// a straight side or through a corner of the polygon, so the pieces tile it with
// no seam. False, adding nothing, when the polygon has no vertical and horizontal
// sides to hang a cross on. `polygon` must not be the mesh's work space.
bool AppendCross(Mesh& mesh, std::span<const Vec2> polygon, SDL_Color color,
                 std::vector<SDL_Rect>& rects);

// A line through `points`, `halfWidth` pixels each side, with round joins and
// round ends; one point draws a dot. Only the outer side of each join gets
// extra triangles, so a translucent line darkens only inside sharp turns.
void AppendPolyline(Mesh& mesh, std::span<const Vec2> points, float halfWidth, SDL_Color color);

// A fan from `centre` through the `rim` points in order, feathered along the
// rim only (its straight sides are the cut of a radial fill).
void AppendPie(Mesh& mesh, Vec2 centre, std::span<const Vec2> rim, SDL_Color color);

// A textured fan from `centre` through `rim`, without feather: the texture's
// own alpha gives the sprite's edges.
void AppendTexturedFan(Mesh& mesh, Vec2 centre, Vec2 centreUv, std::span<const Vec2> rim,
                       std::span<const Vec2> rimUv, SDL_Color color);

// Segments needed for an arc of `radians` at `radius` pixels to look round.
int ArcSteps(float radians, float radius);

}  // namespace engine
