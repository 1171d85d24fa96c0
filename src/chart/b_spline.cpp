// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/b_spline.h"

#include <cmath>
#include <stdexcept>

namespace kurvo {
namespace {

constexpr int kCapacityStep = 5;
constexpr int kMaxFragments = 600;
constexpr double kCoincidence = 1e-5;

// Weight of a control vertex at distance d (in vertex steps) from the curve parameter.
double BasisWeight(double d) {
    // The pieces of the uniform cubic B-spline. Both give 1/6 at d = 1, so the curve has no jump
    // there, and at a whole parameter the weights 1/6, 2/3 and 1/6 add up to 1.
    if (d < 1) {
        return 2.0 / 3.0 - d * d + d * d * d / 2;
    }
    if (d < 2) {
        const double r = 2 - d;
        return r * r * r / 6;
    }
    return 0;
}

// Compared per axis, in the points' own units.
bool Coincide(const TVertex& a, const TVertex& b) {
    return std::fabs(a.X - b.X) < kCoincidence && std::fabs(a.Y - b.Y) < kCoincidence;
}

}  // namespace

TBSpline::TBSpline() {
    Clear();
}

TBSpline::~TBSpline() {
    Clear();
}

void TBSpline::Clear() {
    SetBuild(false);
    FNoPoints = 0;
    FNoVertices = 0;
    FCapacity = 0;
    // Points are numbered from 1; slot 0 is an unused filler.
    FPointList.assign(1, TVertex{});
    FKnuckleList.clear();
    FInterpolated = false;
    SetFragments(100);
}

// Storage grows five slots at a time, with one extra for the unused slot 0. The new point makes
// any built vertices out of date.
void TBSpline::AddPoint(double x, double y) {
    if (FNoPoints == FCapacity) {
        FCapacity += kCapacityStep;
        FPointList.resize(static_cast<std::size_t>(FCapacity) + 1);
        FKnuckleList.assign(static_cast<std::size_t>(FCapacity), false);
    }
    ++FNoPoints;
    FPointList[static_cast<std::size_t>(FNoPoints)] = TVertex{x, y};
    SetBuild(false);
}

void TBSpline::CheckPointIndex(int index) const {
    if (index < 1 || index > FNoPoints) {
        throw std::out_of_range("spline point index");
    }
}

TVertex TBSpline::Point(int index) const {
    CheckPointIndex(index);
    return FPointList[static_cast<std::size_t>(index)];
}

void TBSpline::SetPoint(int index, TVertex vertex) {
    CheckPointIndex(index);
    FPointList[static_cast<std::size_t>(index)] = vertex;
    SetBuild(false);
}

bool TBSpline::Knuckle(int index) const {
    // End points are never knuckles, whatever was set for them. This test precedes the index
    // check, so Rebuild can ask about every point.
    if (index == 1 || index == FNoPoints) {
        return false;
    }
    CheckPointIndex(index);
    return FKnuckleList.at(static_cast<std::size_t>(index));
}

void TBSpline::SetKnuckle(int index, bool knuckle) {
    CheckPointIndex(index);
    FKnuckleList.at(static_cast<std::size_t>(index)) = knuckle;
    SetBuild(false);
}

// Passing false discards the vertices, and the next NumberOfVertices or Value builds them again.
// Anything that changes points, knuckles or interpolation must go through here.
void TBSpline::SetBuild(bool build) {
    if (!build) {
        if (FBuild) {
            FVertexList.clear();
        }
        FNoVertices = 0;
    }
    FBuild = build;
}

void TBSpline::SetFragments(int fragments) {
    // Only the upper limit is enforced. The vertices do not depend on this number, so they stay
    // built.
    FFragments = fragments > kMaxFragments ? kMaxFragments : fragments;
}

void TBSpline::SetInterpolated(bool interpolated) {
    if (interpolated != FInterpolated) {
        FInterpolated = interpolated;
        SetBuild(false);
    }
}

int TBSpline::NumberOfVertices() {
    if (!FBuild) {
        Rebuild();
    }
    return FNoVertices;
}

// Expands the points into control vertices, three copies for a knuckle and one otherwise: four
// points with one knuckle give 6 vertices. With fewer than two points it just marks the spline as
// built, with no vertices.
void TBSpline::Rebuild() {
    if (FNoPoints >= 2) {
        FVertexList.clear();
        FNoVertices = 0;
        for (int i = 1; i <= FNoPoints; ++i) {
            FNoVertices += Knuckle(i) ? 3 : 1;
        }
        // Two slots more than the vertices: 0 and n + 1 are for the phantom points.
        FVertexList.assign(static_cast<std::size_t>(FNoVertices) + 2, TVertex{});
        std::size_t vertex = 1;
        for (int i = 1; i <= FNoPoints; ++i) {
            const TVertex point = FPointList[static_cast<std::size_t>(i)];
            const int copies = Knuckle(i) ? 3 : 1;
            for (int c = 0; c < copies; ++c) {
                FVertexList[vertex++] = point;
            }
        }
        // Replaces the vertices by ones whose curve passes through the points. The phantom points
        // come afterwards because they derive from the final vertices.
        if (FInterpolated) {
            const std::size_t n = static_cast<std::size_t>(FNoVertices);
            Matrix.assign(n + 1, std::vector<double>(n + 1, 0.0));
            FillMatrix();
            SolveMatrix();
            Matrix.clear();
            Matrix.shrink_to_fit();
        }
    }
    FBuild = true;
    PhantomPoints();
}

// Each inner row states that the weighted sum of a vertex and its two neighbours equals the given
// point. The end rows are plain identities, since the phantom points already make the curve start
// and end on the end vertices. It must run before SolveMatrix, while the vertices still hold the
// points.
void TBSpline::FillMatrix() {
    const int n = FNoVertices;
    // SolveMatrix has the same test, so the matrix left at zero here is never divided by; one or
    // two vertices stay as they are.
    if (n < 3) {
        return;
    }
    const auto at = [this](int row, int column) -> double& {
        return Matrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    for (int i = 2; i <= n - 1; ++i) {
        at(i, i - 1) = 1.0 / 6.0;
        at(i, i) = 2.0 / 3.0;
        at(i, i + 1) = 1.0 / 6.0;
    }
    at(1, 1) = 1;
    at(n, n) = 1;
    // Three coinciding vertices (a knuckle) are kept as they are: a sharp corner.
    int j = 3;
    // j is the middle of a possible triple. The first point is never a knuckle, so the earliest
    // triple is 2, 3, 4 and the scan starts at 3.
    while (j < n - 1) {
        const auto& v = FVertexList;
        const std::size_t k = static_cast<std::size_t>(j);
        if (Coincide(v[k - 1], v[k]) && Coincide(v[k], v[k + 1])) {
            for (int row = j - 1; row <= j + 1; ++row) {
                at(row, row - 1) = 0;
                at(row, row) = 1;
                at(row, row + 1) = 0;
            }
            j += 2;
        } else {
            j += 1;
        }
    }
}

// Solves for X and Y together and in place: the vertices enter as the right-hand side and leave as
// the control vertices.
void TBSpline::SolveMatrix() {
    const int n = FNoVertices;
    if (n < 3) {
        return;
    }
    std::vector<TVertex>& v = FVertexList;
    const auto at = [this](int row, int column) -> double& {
        return Matrix[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    // Forward elimination without pivoting: the system is diagonally dominant.
    for (int k = 1; k < n; ++k) {
        for (int i = k + 1; i <= n; ++i) {
            // Only the row just below the pivot has an entry here, so most rows are skipped.
            if (at(i, k) == 0) {
                continue;
            }
            const double factor = at(i, k) / at(k, k);
            for (int c = k; c <= n; ++c) {
                at(i, c) -= factor * at(k, c);
            }
            v[static_cast<std::size_t>(i)].X -= factor * v[static_cast<std::size_t>(k)].X;
            v[static_cast<std::size_t>(i)].Y -= factor * v[static_cast<std::size_t>(k)].Y;
        }
    }
    const std::size_t last = static_cast<std::size_t>(n);
    v[last].X /= at(n, n);
    v[last].Y /= at(n, n);
    for (int i = n - 1; i >= 1; --i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // One neighbour is enough, because elimination leaves just the diagonal and the entry to
        // its right.
        v[k].X = (v[k].X - at(i, i + 1) * v[k + 1].X) / at(i, i);
        v[k].Y = (v[k].Y - at(i, i + 1) * v[k + 1].Y) / at(i, i);
    }
}

void TBSpline::PhantomPoints() {
    const std::size_t n = static_cast<std::size_t>(FNoVertices);
    if (n < 2) {
        return;
    }
    std::vector<TVertex>& v = FVertexList;
    // Continues the end segment in a straight line. With v1 = 10 and v2 = 14, v0 is 6, and the
    // curve starts at (6 + 4 * 10 + 14) / 6 = 10, exactly on the first vertex.
    v[0].X = 2 * v[1].X - v[2].X;
    v[0].Y = 2 * v[1].Y - v[2].Y;
    v[n + 1].X = 2 * v[n].X - v[n - 1].X;
    v[n + 1].Y = 2 * v[n].Y - v[n - 1].Y;
}

// Parameters 0 to 1 run from the first vertex to the last. Fewer than two points give the origin.
TVertex TBSpline::Value(double parameter) {
    if (FNoPoints < 2) {
        return TVertex{};
    }
    if (!FBuild) {
        Rebuild();
    }
    const int n = FNoVertices;
    // With n = 5 and parameter 0.5, m is 3 and the loop visits vertices 2 to 5; 2, 3 and 4 weigh
    // 1/6, 2/3 and 1/6, and 5 is skipped at distance 2.
    const double m = (n - 1) * parameter + 1;
    const double start = std::fmax(std::trunc(m - 1), 0.0);
    // Vertices past the phantom one are never read, whatever the parameter.
    const int s = static_cast<int>(std::fmin(start, n + 1));
    const int e = static_cast<int>(std::fmin(start + 3, n + 1));
    TVertex result;
    for (int c = s; c <= e; ++c) {
        const double d = std::fabs(c - m);
        if (d >= 2) {
            continue;
        }
        const double w = BasisWeight(d);
        result.X += w * FVertexList[static_cast<std::size_t>(c)].X;
        result.Y += w * FVertexList[static_cast<std::size_t>(c)].Y;
    }
    return result;
}

}  // namespace kurvo
