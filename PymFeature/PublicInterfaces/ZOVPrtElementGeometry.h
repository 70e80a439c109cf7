#ifndef ZOVPrtElementGeometry_h
#define ZOVPrtElementGeometry_h
// The geometry behind an input element of a sketch-based feature (a limiting element, a direction
// element): what its result holds, or, for a B-rep reference, the cells it selects.
//
// Planes and lines are geometry classes of the geometric modeler; a feature or a reference is
// taken as a plane (a line) when it is one itself or when its geometry is a plane (a line), a
// planar face (a straight edge), or a body made of one such face (edge).
#include "ZOVMathLine.h"
#include "ZOVGeometry.h"
#include "ZOVSpecTypes.h"

// The element's geometric objects of that class or interface (ZOVGeometry, ZOVBody, ZOVFace...),
// in order: the cells a B-rep reference's implementation value decodes to (in the selected feature's
// result; for ZOVBody its own body, a face reference's skin of its faces), else the implementation
// values of the spec object. A new list the caller deletes; empty when there is none or the element is
// null. A broken reference gives an empty list; an edge reference whose edges fall apart throws the
// connexity error (ZOVReportConnexityError).
ZOVListValZOVBaseUnknown_var* ZOVPrtListElementGeometries(ZOVBaseUnknown* iElement, const char* iClassName);

// The element's plane, or null.
ZOVPlane_var ZOVPrtGetElementPlane(ZOVBaseUnknown* iElement);
// The plane of a plane feature (ZOVIMfPlane): the first of its geometries (its geometry access,
// faces only) that is a plane or a planar face. Null for any other element.
ZOVPlane_var ZOVPrtGetPlaneFeaturePlane(ZOVBaseUnknown* iElement);
// The orientation (1 or -1) of the element's first face in the body that holds it: -1 when the
// face's outer side is against its surface's normal. 0 when the element selects no face.
int ZOVPrtGetElementFaceOrientation(ZOVBaseUnknown* iElement);
// The element's point: its point geometry, else the first vertex it selects. False for any other
// element (a null one too).
bool ZOVPrtGetElementPoint(ZOVBaseUnknown* iElement, ZOVMathPoint& oPoint);
// The element's line, or null.
ZOVLine_var ZOVPrtGetElementLine(ZOVBaseUnknown* iElement);
// The element's line as a mathematical line: a line of a sketch (its 2D line mapped by the sketch's
// absolute axis), else the element's line geometry. False for any other element.
bool ZOVPrtGetElementMathLine(ZOVBaseUnknown* iElement, ZOVMathLine& oLine);

// 1 when the object is of that class or answers the interface of that name (an interface declared
// by any library, once its meta-class is known), else 0; no reference is kept.
int ZOVPrtAnswers(ZOVBaseUnknown* iObject, const char* iInterfaceName);

#endif
