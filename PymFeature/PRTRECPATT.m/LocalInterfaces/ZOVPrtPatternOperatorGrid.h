#ifndef ZOVPrtPatternOperatorGrid_h
#define ZOVPrtPatternOperatorGrid_h
// What the pattern operator receives besides the transformations: for a rectangular or circular
// pattern built by one operator (pattern mode 1, or context 4) the regular grid (an instance count
// and a step per direction, a count of 1 counting as 0), and a support plane made in the geometry
// factory: from the pattern's directions through the anchor point, else a sketch's plane (a user
// pattern's positioning sketch in a pattern of patterns, else the innermost item's first sketch)
// to which the reference direction is parallel, else a plane through the anchor along a direction
// and (direction + (1, 2, 3)) normalized. The plane is removed from the factory with the object.
#include <memory>

#include "ZOVMathPoint.h"
#include "ZOVMathTransformation.h"
#include "ZOVSpecTypes.h"

class ZOVGeoFactory;
class ZOVPlane;
class ZOVPrtPatternBase;
class ZOVTopPattern;

class ZOVPrtPatternOperatorGrid {
 public:
  ZOVPrtPatternOperatorGrid(ZOVPrtPatternBase& iPattern, int iMode, int iContext, const ZOVMathPoint& iAnchor,
                            const ZOVISpecObject_var& iInnermost, ZOVGeoFactory* iFactory);
  ~ZOVPrtPatternOperatorGrid();
  ZOVPrtPatternOperatorGrid(const ZOVPrtPatternOperatorGrid&) = delete;
  ZOVPrtPatternOperatorGrid& operator=(const ZOVPrtPatternOperatorGrid&) = delete;

  ZOVPlane* GetPlane() const { return _plane; }
  // The plane was removed from the factory by another owner.
  void ForgetPlane() const { _plane = nullptr; }
  // The grid set-up of the operator (mode 1 or context 4 with a step), its irregular spacing
  // (a rectangular direction in mode 3, a circular angular spacing in mode 4) and, for a pattern
  // that does not copy the whole body, its partial-body option.
  void Apply(ZOVTopPattern& ioOperator) const;

  int count1 = 0, count2 = 0;
  std::unique_ptr<ZOVMathTransformation> step1, step2;

 private:
  void ComputeCounts();
  void ComputeStepsFromGrid();
  void ComputeStepsFromList();
  void ComputePlane(const ZOVISpecObject_var& iInnermost);
  // A plane through the three points made in the factory; null when they are in one line.
  ZOVPlane* ThreePointPlane(const ZOVMathPoint& iA, const ZOVMathPoint& iB, const ZOVMathPoint& iC) const;
  // The sketch's plane when iD is parallel to it: its support plane copied, else its axis plane.
  ZOVPlane* SketchPlane(const ZOVISpecObject_var& iSketch, const ZOVMathVector& iD) const;

  ZOVPrtPatternBase& _pattern;
  int _mode, _context, _level;
  ZOVMathPoint _anchor;
  ZOVGeoFactory* _factory;
  bool _rect = false, _circ = false, _user = false;
  bool _references[2] = {false, false};
  ZOVMathVector _directions[2];
  mutable ZOVPlane* _plane = nullptr;
};

#endif
