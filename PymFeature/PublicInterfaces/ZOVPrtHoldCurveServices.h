#ifndef ZOVPrtHoldCurveServices_h
#define ZOVPrtHoldCurveServices_h
// Hold curves of a chamfer: the edges of its hold curves that the ribbons keep, and the side of the
// ribbon they lie on.
#include "ZOVGeoFactory.h"
#include "ZOVIShape.h"
#include "ZOVISpecObject.h"
#include "ZOVMathPoint.h"
#include "ZOVPathElement.h"
#include "ZOVTopology.h"

class ZOVTopData;

// For each hold curve of the chamfer (in order): among its edges propagated on the chamfer's body-in,
// the one bounding the faces of one side of the first ribbon edge selection that crosses the plane
// normal to that edge at its middle nearest to the middle. It is appended to oEdges only when it is
// nearer than every edge found before (the best distance carries over from curve to curve), and
// ioReferenceFace becomes its side (0 for side 1, 1 for side 2). With hold curves, ioReferenceFace
// is -1 until one is found. oEdges is emptied first; its edges are cells of the body-in, without
// reference. Nothing changes but oEdges for a feature that is no chamfer, one without geometry or a
// null or empty selection list; a chamfer without body-in throws the null-pointer error.
ZOV_EXPORT void GetHoldCurveData(ZOVISpecObject_var& iChamfer, ZOVListValZOVISpecObject_var* iRibbonEdges,
                                 int& ioReferenceFace, ZOVListPtrZOVEdge& oEdges);
// The same, where a hold curve that is no B-rep reference but a curve (a sketch's wire) is laid down on
// the faces of each side in turn; the laid edges compete with the body's edges and are returned as
// they are. Their bodies are appended to oLaid: the caller removes them from the factory once it has
// used the edges. The form above lays nothing down: its edges stay cells of the body-in.
ZOV_EXPORT void GetHoldCurveData(ZOVISpecObject_var& iChamfer, ZOVListValZOVISpecObject_var* iRibbonEdges,
                                 int& ioReferenceFace, ZOVListPtrZOVEdge& oEdges, ZOVListPtrZOVBody& oLaid);
// 1 when the edge meets the body; oPoint then receives the first meeting point (left as it was
// otherwise). 0 without topological data, factory or edge, and when the intersection fails.
ZOV_EXPORT unsigned char CheckValidity(ZOVISpecObject_var iFeature, ZOVGeoFactory_var& iFactory, ZOVEdge* iEdge,
                                       ZOVTopData* iTopData, ZOVBody_var& iBody, ZOVMathPoint& oPoint);
// Fills the path with the feature's mechanical fathers, from the topmost down to the feature.
ZOV_EXPORT void BuildPathElement(ZOVIShape_var iShape, ZOVPathElement* const iPath);

#endif
