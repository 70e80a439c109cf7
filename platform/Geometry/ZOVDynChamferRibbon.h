#ifndef ZOVDynChamferRibbon_h
#define ZOVDynChamferRibbon_h
// A ribbon of the advanced chamfer: edges of the operator's body, the support faces on which the first
// value is measured, the chamfer type with its two values (or hold edges and one value) and the
// propagation. The cells are the caller's (no reference is taken).
//
// Types (ZOVDynTypeChamfer): 0 two lengths (the first on the support face); 2 a length on the support
// face and the angle in degrees between that face and the chamfer face; 6 a chordal length and that
// angle; 8 and 9 hold edges, whose distance from the edge on the support face is the first leg, with
// the angle (8) or the length on the other face (9).
#include "ZOVDynRibbonOptions.h"
#include "ZOVTopology.h"

enum ZOVDynTypeChamfer {
  ZOVDynChamferTwoLengths = 0,
  ZOVDynChamferLengthAngle = 2,
  ZOVDynChamferChordalAngle = 6,
  ZOVDynChamferHoldLength = 8,
  ZOVDynChamferHoldAngle = 9
};
// 1 the tangent chain of each edge (the modeller's), 0 the edges alone.
enum ZOVPropagationTypePr3 { ZOVPropagationMinimal = 0, ZOVPropagationTangent = 1 };

class ZOV_EXPORT ZOVDynChamferRibbon {
 public:
  ZOVDynChamferRibbon(const ZOVListPtrZOVEdge& iEdges, const ZOVListPtrZOVFace& iFaces, int iType, double iFirstValue,
                      double iSecondValue, int iPropagation);
  ZOVDynChamferRibbon(const ZOVListPtrZOVEdge& iEdges, const ZOVListPtrZOVFace& iFaces, int iType,
                      const ZOVListPtrZOVEdge& iHoldEdges, double iValue, int iPropagation);
  ~ZOVDynChamferRibbon();

  const ZOVListPtrZOVEdge& GetEdges() const { return _edges; }
  const ZOVListPtrZOVFace& GetFaces() const { return _faces; }
  const ZOVListPtrZOVEdge& GetHoldEdges() const { return _holdEdges; }
  int GetType() const { return _type; }
  double GetFirstValue() const { return _first; }
  double GetSecondValue() const { return _second; }
  int GetPropagation() const { return _propagation; }

  void SetSegmentationMode(ZOVDynSegmentationMode iMode, int) { _segmentation = iMode; }
  int GetSegmentationMode() const { return _segmentation; }
  void SetRelimitationMode(ZOVDynRelimitationMode iMode, int) { _relimitation = iMode; }
  int GetRelimitationMode() const { return _relimitation; }
  // ZOVDynMaxRelimitationUnset when never set.
  void SetMaxOption(ZOVDynMaxRelimitationOption iOption, int) { _maxOption = iOption; }
  int GetMaxOption() const { return _maxOption; }

 private:
  ZOVListPtrZOVEdge _edges, _holdEdges;
  ZOVListPtrZOVFace _faces;
  int _type, _propagation, _segmentation = 0, _relimitation = 0, _maxOption = -1;
  double _first = 0.0, _second = 0.0;
};
typedef ZOVListPtr<ZOVDynChamferRibbon> ZOVListPtrZOVDynChamferRibbon;

#endif
