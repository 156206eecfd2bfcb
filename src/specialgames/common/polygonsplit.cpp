/*
 * Cuts an outline by finding where its edges change sides of the line, pairing those points into
 * chords, and walking the outline from each end of a chord to the other. Chords are tried in the
 * order of the walk, and the first that leaves two pieces of real size is used. Corner numbers,
 * not points, tell the walks where to stop.
 */
#include "specialgames/common/polygonsplit.hpp"

#include "core/libs/geometry.hpp"

#include <algorithm>

namespace daybook {
namespace {

constexpr double kLeastArea = 0.01;

struct Crossing {
    /// The edge from this corner to the next is the one crossed.
    std::size_t corner;
    Vec2 point;
};

/// A stretch of the line that lies inside the outline; its ends are in the order of the walk.
using Chord = std::pair<Crossing, Crossing>;

std::vector<Crossing> crossings(std::span<const Vec2> outline, Vec2 from, Vec2 to) {
    std::vector<Crossing> found;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // The signed offsets give the share of the edge before the line: 3 and -1 put the crossing
        // 3/4 of the way from a to b.
        const double offA = cross(to - from, a - from), offB = cross(to - from, b - from);
        if (findSide(from, to, a) != findSide(from, to, b))
            found.push_back({i, lerp(a, b, offA / (offA - offB))});
    }
    return found;
}

/// Along the line the crossings lead in and out by turns.
std::vector<Chord> chords(std::span<const Vec2> outline, Vec2 from, Vec2 to) {
    std::vector<Crossing> ends = crossings(outline, from, to);
    std::stable_sort(ends.begin(), ends.end(), [along = to - from](const Crossing& a, const Crossing& b) {
        return dot(a.point, along) < dot(b.point, along);
    });
    std::vector<Chord> found;
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
        found.emplace_back(std::minmax(
            ends[i], ends[i + 1], [](const Crossing& a, const Crossing& b) { return a.corner < b.corner; }));
    // Pairing needed the order along the line; trying the chords needs the order of the walk.
    std::sort(found.begin(), found.end(),
              [](const Chord& a, const Chord& b) { return a.first.corner < b.first.corner; });
    return found;
}

// On a square crossed on edges 0 and 2, one walk takes corners 1 and 2 and the other takes 3 and
// 0, wrapping past the end.
Outline walk(std::span<const Vec2> outline, const Crossing& start, const Crossing& end) {
    Outline piece{start.point};
    for (std::size_t corner = start.corner; corner != end.corner;) {
        corner = (corner + 1) % outline.size();
        piece.push_back(outline[corner]);
    }
    piece.push_back(end.point);
    return piece;
}

} // namespace

std::optional<std::array<Outline, 2>> splitPolygon(std::span<const Vec2> outline, Vec2 from, Vec2 to) {
    // The outline may run either way round: a piece's area counts as positive when it turns like
    // the whole.
    const double winding = signedArea(outline) < 0 ? -1 : 1;
    for (const auto& [first, second] : chords(outline, from, to)) {
        std::array pieces{walk(outline, first, second), walk(outline, second, first)};
        if (signedArea(pieces[0]) * winding > kLeastArea && signedArea(pieces[1]) * winding > kLeastArea)
            return pieces;
    }
    return std::nullopt;
}

} // namespace daybook
