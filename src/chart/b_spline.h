// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Uniform cubic B-spline through a list of points, used to smooth the experimental curve.

#include <cstdint>
#include <vector>

namespace kurvo {

struct TVertex {
    double X = 0;
    double Y = 0;
};

class TBSpline {
  public:
    TBSpline();
    ~TBSpline();
    TBSpline(const TBSpline&) = delete;
    TBSpline& operator=(const TBSpline&) = delete;

    void Clear();
    void AddPoint(double x, double y);
    // The curve point at a parameter in 0 ... 1.
    TVertex Value(double parameter);
    void Rebuild();

    // Points are numbered from 1 to Count(); an index outside that range throws std::out_of_range.
    TVertex Point(int index) const;
    void SetPoint(int index, TVertex vertex);
    // The first and the last point are never knuckles.
    bool Knuckle(int index) const;
    void SetKnuckle(int index, bool knuckle);

    int Count() const { return FNoPoints; }
    bool Build() const { return FBuild; }
    void SetBuild(bool build);
    int Fragments() const { return FFragments; }
    void SetFragments(int fragments);
    bool Interpolated() const { return FInterpolated; }
    void SetInterpolated(bool interpolated);
    int NumberOfVertices();

  private:
    void CheckPointIndex(int index) const;
    void FillMatrix();
    void SolveMatrix();
    void PhantomPoints();

    // Rows and entries 1 ... n; row 0 and entry 0 hold nothing. Exists only during a rebuild.
    std::vector<std::vector<double>> Matrix;
    std::int32_t FNoPoints = 0;
    std::int32_t FCapacity = 0;
    std::vector<TVertex> FPointList;   // points at 1 ... FNoPoints
    std::vector<TVertex> FVertexList;  // vertices at 1 ... FNoVertices, phantoms at both ends
    std::vector<bool> FKnuckleList;
    bool FBuild = false;
    std::int32_t FNoVertices = 0;
    bool FInterpolated = false;
    std::int32_t FFragments = 100;
};

}  // namespace kurvo
