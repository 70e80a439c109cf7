// Ribbons of the advanced chamfer.
#include "ZOVDynChamferRibbon.h"

// Leaves the hold edges empty and stores type, values and propagation as given, with no range
// check.
ZOVDynChamferRibbon::ZOVDynChamferRibbon(const ZOVListPtrZOVEdge& iEdges, const ZOVListPtrZOVFace& iFaces, int iType,
                                         double iFirstValue, double iSecondValue, int iPropagation)
    : _edges(iEdges), _faces(iFaces), _type(iType), _propagation(iPropagation), _first(iFirstValue),
      _second(iSecondValue) {}

// The single value goes into the first slot, so GetFirstValue returns it and GetSecondValue stays
// 0.0 for a hold-edge ribbon.
ZOVDynChamferRibbon::ZOVDynChamferRibbon(const ZOVListPtrZOVEdge& iEdges, const ZOVListPtrZOVFace& iFaces, int iType,
                                         const ZOVListPtrZOVEdge& iHoldEdges, double iValue, int iPropagation)
    : _edges(iEdges), _holdEdges(iHoldEdges), _faces(iFaces), _type(iType), _propagation(iPropagation),
      _first(iValue) {}

ZOVDynChamferRibbon::~ZOVDynChamferRibbon() = default;
