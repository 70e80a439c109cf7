#ifndef ZOVPrtThreadAnalysisServices_h
#define ZOVPrtThreadAnalysisServices_h
// Thread analysis: which threads, taps and holes a part's analysis shows, and the drawing and label
// of each. None of these functions throws; a missing interface makes an object not shown, not
// counted, or leaves a representation empty.
//
// Kinds: 0 external (a thread on a shaft), 1 internal (a tap, a hole). A label is d1 "x" d2 "x" d3:
// the thread's name, its depth and its pitch as shown by their parameters ("(M10x1.5)x20mmx1.5mm");
// a description with digits on both sides of its "x" is put in parentheses.
#include "ZOV3DBagRep.h"
#include "ZOV3DCustomRep.h"
#include "ZOVMathPoint.h"
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

// --- Selection
// oValid = 0 for an object that is hidden or inactive, or under a hidden father (a father that is
// the solid tool of a boolean operation does not hide: the climb goes on above the operation, and
// the object's own hidden state no longer counts). E_FAIL for an empty handle (oValid untouched).
ZOV_EXPORT HRESULT CheckObjectValidForAnalysis(const ZOVISpecObject_var& iObject, unsigned char& oValid);
// Appends the valid holes (counted internal) and threads (counted by their thread type) of the
// candidates to ioKept; the counts are only added to.
ZOV_EXPORT HRESULT AnalyzeHoleThreadServices(const ZOVListValZOVISpecObject_var& iCandidates,
                                             ZOVListValZOVISpecObject_var& ioKept, int& ioInternal,
                                             int& ioExternal);

// --- Representations
// The edges of the body into the bag (attributes of an analysis edge); with the switch
// "prt_thanalysis_new_ui" the bag's colour word is 0x00FFFFFF, 0xFF00FFFF when highlighted.
ZOV_EXPORT HRESULT CreateGeometricRep(const ZOVBody_var& iBody, ZOV3DBagRep** ioBag, int iHighlighted);
// A labelled arrow at the point along the direction.
ZOV_EXPORT HRESULT CreateTextLeader(const ZOVMathPoint& iPoint, const ZOVMathVector& iDirection,
                                    const ZOVUnicodeString& iText, ZOV3DCustomRep** ioRep);
// The label's point on the threaded surface and its direction (toward the thread's start).
ZOV_EXPORT HRESULT DefineThreadAnalysisLabelPosition(const ZOVISpecObject_var& iFeature, ZOVMathPoint& ioPoint,
                                                     ZOVMathVector& ioDirection);
ZOV_EXPORT HRESULT DefineThreadAnalysisLabel(const ZOVISpecObject_var& iFeature, ZOVUnicodeString& oLabel);
// The threaded zone of a thread or threaded hole, drawn: the edges of its face on the support.
// 0 when there is nothing to draw; E_FAIL without feature or bag.
ZOV_EXPORT HRESULT CreateHoleThreadGeometryRepAnalysis(const ZOVISpecObject_var& iFeature, ZOV3DBagRep** ioBag);
ZOV_EXPORT HRESULT CreateHoleThreadTextRepAnalysis(const ZOVISpecObject_var& iFeature, ZOV3DCustomRep** ioRep);

#endif
