#include "measures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vertiso {

namespace {

// Pixels between a label and the side or the vertex it stands beside.
constexpr double kLabelGap = 3.0;
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Vector {
  double x = 0;
  double y = 0;
};

Vector Towards(const TGeoPoint& from, const TGeoPoint& to) { return {double(to.X) - from.X, double(to.Y) - from.Y}; }

double Length(Vector v) { return std::hypot(v.x, v.y); }

// V made one pixel long; `otherwise` for a vector of no length.
Vector Unit(Vector v, Vector otherwise) {
  const double length = Length(v);
  return length > 0 ? Vector{v.x / length, v.y / length} : otherwise;
}

// A label whose middle is at `centre`, of WIDTH × HEIGHT pixels.
struct Box {
  Vector centre;
  double width = 0;
  double height = 0;

  std::int32_t Left() const { return static_cast<std::int32_t>(std::lround(centre.x - width / 2)); }
  std::int32_t Top() const { return static_cast<std::int32_t>(std::lround(centre.y - height / 2)); }
  bool Within(BoardSize board) const {
    return Left() >= 0 && Top() >= 0 && Left() + width <= board.W && Top() + height <= board.H;
  }
};

// The first place that lies within the board; else the first one, pushed
// back inside the board's edges.
BoardLabel Place(std::string text, std::initializer_list<Box> places, BoardSize board) {
  BoardLabel label{std::move(text)};
  const Box& first = *places.begin();
  const auto chosen = std::find_if(places.begin(), places.end(), [&](const Box& b) { return b.Within(board); });
  if (chosen != places.end()) {
    label.X = chosen->Left();
    label.Y = chosen->Top();
    return label;
  }
  label.X = std::max(0, std::min(first.Left(), board.W - label.Width()));
  label.Y = std::max(0, std::min(first.Top(), board.H - kLabelHeight));
  return label;
}

// How far from a point a box's middle must go along unit vector U for the
// box to stand GAP pixels clear of the line through that point across U.
double ClearOfLine(Vector u, double width, double height) {
  return kLabelGap + width / 2 * std::fabs(u.x) + height / 2 * std::fabs(u.y);
}

// The length of side PQ beside its middle: on the side away from R (the
// triangle's outside), else on R's side.
BoardLabel SideLabel(const TGeoPoint& p, const TGeoPoint& q, const TGeoPoint& r, std::int32_t length,
                     BoardSize board) {
  const Vector along = Unit(Towards(p, q), {1, 0});
  Vector out{along.y, -along.x};
  const Vector middle{(double(p.X) + q.X) / 2, (double(p.Y) + q.Y) / 2};
  if (out.x * (r.X - middle.x) + out.y * (r.Y - middle.y) > 0) out = {-out.x, -out.y};
  BoardLabel label{std::to_string(length)};
  const double width = label.Width(), height = kLabelHeight;
  const double clear = ClearOfLine(out, width, height);
  const Box outside{{middle.x + out.x * clear, middle.y + out.y * clear}, width, height};
  const Box inside{{middle.x - out.x * clear, middle.y - out.y * clear}, width, height};
  return Place(label.text, {outside, inside}, board);
}

// The angle at vertex V beside it, clear of its plus mark and its letter
// (right of it, from 3 pixels above it downwards): outside the triangle,
// along the bisector of the angle turned away from P and Q, else inside.
BoardLabel ApexLabel(const TGeoPoint& v, const TGeoPoint& p, const TGeoPoint& q, int degrees, BoardSize board) {
  const Vector toP = Unit(Towards(v, p), {1, 0}), toQ = Unit(Towards(v, q), {0, 1});
  const Vector away = Unit({-(toP.x + toQ.x), -(toP.y + toQ.y)}, {toP.y, -toP.x});
  BoardLabel label{std::to_string(degrees) + "°"};
  const double width = label.Width(), height = kLabelHeight;
  // The vertex's own drawing: from its mark's left arm to its letter's right edge.
  const Vector mark{v.X + 5.0, v.Y + 4.5};
  const double markWidth = 14, markHeight = 15;
  const auto clear = [&](Vector u) {
    const double across = std::fabs(u.x) > 0 ? (markWidth + width) / 2 / std::fabs(u.x) : kNever;
    const double down = std::fabs(u.y) > 0 ? (markHeight + height) / 2 / std::fabs(u.y) : kNever;
    return std::min(across, down) + kLabelGap;
  };
  const double outward = clear(away), inward = clear({-away.x, -away.y});
  const Box outside{{mark.x + away.x * outward, mark.y + away.y * outward}, width, height};
  const Box inside{{mark.x - away.x * inward, mark.y - away.y * inward}, width, height};
  return Place(label.text, {outside, inside}, board);
}

// The angle the judge compares with 90, where it gets that far.
std::optional<int> JudgedDegrees(const TTriplet& triplet, const SideLengths& sides) {
  if (IsTooClose(sides) || IsFlat(triplet)) return std::nullopt;
  const auto degrees = ApexAngleDegrees(sides);
  if (!degrees) return std::nullopt;
  return static_cast<int>(RoundedDegrees(*degrees));
}

}  // namespace

std::int32_t BoardLabel::Width() const {
  // UTF-8 continuation bytes start no character.
  const auto characters = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
  return static_cast<std::int32_t>(characters) * kLabelCharWidth;
}

TriangleMeasures MeasureTriangle(const TTriplet& t, BoardSize board) {
  TriangleMeasures measures;
  measures.sides = MeasureSides(t);
  const SideLengths& s = measures.sides;
  // Side 1 (AB) faces C, side 2 (BC) faces A, side 3 (CA) faces B.
  measures.apex = (LongestSide(s) + 1) % 3 + 1;
  measures.apexDegrees = JudgedDegrees(t, s);
  measures.labels = {SideLabel(t[1], t[2], t[3], s.s1, board), SideLabel(t[2], t[3], t[1], s.s2, board),
                     SideLabel(t[3], t[1], t[2], s.s3, board)};
  if (measures.apexDegrees) {
    const int a = measures.apex, p = a % 3 + 1, q = p % 3 + 1;
    measures.labels.push_back(ApexLabel(t[a], t[p], t[q], *measures.apexDegrees, board));
  }
  return measures;
}

}  // namespace vertiso
