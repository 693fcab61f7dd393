#pragma once
// Outlines: the shapes of the art format as outline steps, their flattening into rings for hit
// tests, and the point-in-shape tests themselves.
#include <vector>

#include "runtime/art/artLibrary.h"
#include "runtime/art/geometry.h"

namespace sb {

void addEllipse(std::vector<PathOp>& ops, double cx, double cy, double rx, double ry);
void addRoundRect(std::vector<PathOp>& ops, double x, double y, double w, double h, double r);
void addRect(std::vector<PathOp>& ops, double x, double y, double w, double h);
// Outline steps into closed rings of points (curves cut into 12 straight pieces).
std::vector<std::vector<Point>> flatten(const std::vector<PathOp>& ops);
// Non-zero winding rule over all rings, as the painter fills.
bool insideRings(const std::vector<std::vector<Point>>& rings, Point p);
double segmentDistance(Point p, Point a, Point b);

}  // namespace sb
